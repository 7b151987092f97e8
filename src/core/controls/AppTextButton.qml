import QtQuick
import QtQuick.Controls
import Quillbox

// A text button in the primary colour (or `ink`).
Button {
    id: control
    property color ink: Theme.primary
    flat: true
    leftPadding: 12
    rightPadding: 12
    topPadding: 10
    bottomPadding: 10
    Accessible.name: text
    contentItem: AppText {
        text: control.text
        textStyle: Theme.labelLarge
        color: control.ink
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
    }
    // The ring beside the shading, not in it: the shading is transparent
    // unless hovered or pressed.
    background: Item {
        implicitHeight: 40
        implicitWidth: 48
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: control.ink
            opacity: control.down ? 0.10 : control.hovered ? 0.08 : 0
        }
        FocusRing { target: control; cornerRadius: 20 }
    }
}

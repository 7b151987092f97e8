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
    // A screen reader's "activate" is a click (Qt Quick 6.4 only signals it).
    Accessible.onPressAction: clicked()
    contentItem: AppText {
        text: control.text
        textStyle: Theme.labelLarge
        color: control.ink
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
    }
    background: Item {
        implicitHeight: 40
        implicitWidth: 48
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: control.ink
            opacity: control.down ? 0.10 : control.hovered ? 0.08 : 0
        }
        // Outside the state layer: its opacity is 0 at rest and would hide the ring.
        FocusRing { target: control; cornerRadius: 20 }
    }
}

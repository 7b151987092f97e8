import QtQuick
import QtQuick.Controls
import Quillbox

// The floating "+" button of the browsing screens: a tap and a long press
// do different things.
AbstractButton {
    id: control
    property string tooltip
    implicitWidth: 56
    implicitHeight: 56
    focusPolicy: Qt.StrongFocus
    Accessible.name: tooltip
    Accessible.role: Accessible.Button
    // A screen reader's "activate" is a click (Qt Quick 6.4 only signals it).
    Accessible.onPressAction: clicked()
    ToolTip.visible: hovered && tooltip !== ""
    ToolTip.text: tooltip
    ToolTip.delay: 500
    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: "add"
            size: 24
            color: Theme.textOnPrimaryContainer
        }
    }
    background: Rectangle {
        radius: 16
        color: Theme.primaryContainer
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Theme.textOnPrimaryContainer
            opacity: control.down ? 0.10 : control.hovered ? 0.08 : 0
        }
        FocusRing { target: control; cornerRadius: 16 }
    }
}

import QtQuick
import QtQuick.Controls
import Quillbox

// A 40-by-40 icon button with a 20-pixel icon and a tooltip.
ToolButton {
    id: control
    property string iconName
    property string tooltip
    property color iconColor: Theme.textOnSurfaceVariant
    property bool selected: false
    property bool mirrorIconInRtl: false
    // The icon's filled face (a filled star beside an outlined one).
    property bool iconFilled: false
    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    focusPolicy: Qt.StrongFocus
    Accessible.name: tooltip
    Accessible.role: Accessible.Button
    // A screen reader's "activate" is a click (Qt Quick 6.4 only signals it).
    Accessible.onPressAction: clicked()
    // A press hides the tooltip until the pointer leaves the button: the
    // menu or popover it opens is never covered by it.
    property bool tipDismissed: false
    onPressed: tipDismissed = true
    onHoveredChanged: if (!hovered) tipDismissed = false
    ToolTip.visible: hovered && tooltip !== "" && !tipDismissed
    ToolTip.text: tooltip
    ToolTip.delay: 500
    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: control.iconName
            size: 20
            mirrorInRtl: control.mirrorIconInRtl
            filled: control.iconFilled
            color: control.selected ? Theme.textOnSecondaryContainer : control.iconColor
        }
    }
    background: Rectangle {
        radius: 20
        color: control.selected ? Theme.secondaryContainer : "transparent"
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: Theme.textOnSurface
            opacity: control.down ? 0.10 : control.hovered ? 0.08 : 0
        }
        FocusRing { target: control; cornerRadius: 20 }
    }
}

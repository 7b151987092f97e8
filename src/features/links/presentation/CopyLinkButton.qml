import QtQuick
import Quillbox

// Copies the link's address. After a press the icon turns into a check mark
// in the primary colour for 2 seconds ("Link copied"); another press starts
// the 2 seconds again.
RowIconButton {
    id: root
    property var link: ({})
    readonly property bool copied: checkTimer.running
    iconName: copied ? "check" : "content_copy"
    iconColor: copied ? Theme.primary : Theme.textOnSurfaceVariant
    tooltip: copied ? qsTr("Link copied") : qsTr("Copy")
    onClicked: {
        LinkActions.copyLink(root.link)
        checkTimer.restart()
    }
    Timer {
        id: checkTimer
        interval: 2000
    }
}

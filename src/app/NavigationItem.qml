import QtQuick
import QtQuick.Controls
import Quillbox

// One destination: an icon on a pill that fills when selected, and its label.
TabButton {
    id: item
    // The type gives screen readers the role: Qt Quick keeps a
    // control's own role whatever Accessible.role says.
    padding: 0
    checkable: false
    property int branch
    property bool selected
    property string label: AppHost.language.length >= 0 ? NavigationDestinations.labelAt(branch) : ""
    implicitWidth: 80
    implicitHeight: Math.max(64, navLabel.y + navLabel.implicitHeight + 4)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Accessible.selectable: true
    Accessible.selected: selected

    contentItem: Item {
        Rectangle {
            id: pill
            width: 56
            height: 32
            radius: 16
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            color: item.selected ? Theme.secondaryContainer : "transparent"
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: Theme.textOnSurface
                opacity: item.down ? 0.10 : item.hovered ? 0.08 : 0
            }
            Icon {
                anchors.centerIn: parent
                name: NavigationDestinations.icons[item.branch]
                filled: item.selected
                size: 24
                color: item.selected ? Theme.textOnSecondaryContainer : Theme.textOnSurfaceVariant
            }
            FocusRing { target: item; cornerRadius: 16 }
        }
        AppText {
            id: navLabel
            anchors.top: pill.bottom
            anchors.topMargin: 4
            anchors.horizontalCenter: parent.horizontalCenter
            text: item.label
            textStyle: Theme.labelMedium
            font.weight: item.selected ? Font.DemiBold : Theme.labelMedium.weight
            color: item.selected ? Theme.textOnSurface : Theme.textOnSurfaceVariant
            // Large text: the label stays inside its destination (its
            // accessible name still says it whole).
            width: Math.min(implicitWidth, item.width - 4)
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
    background: null
}

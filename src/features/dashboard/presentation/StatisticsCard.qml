import QtQuick
import QtQuick.Layouts
import Quillbox

// "Your library": the category, link and favourite counts in three equal
// columns, each number large in the primary colour over its label. Hidden
// while the counts are unknown or failed, and over an empty library.
DashboardCard {
    id: root
    required property DashboardModel dashboard
    objectName: "statisticsCard"
    visible: root.dashboard.statsShown && !root.dashboard.emptyLibrary
    title: qsTranslate("Dashboard", "Your library")

    Item {
        width: parent.width
        height: panel.height
        Rectangle {
            id: panel
            x: 16
            width: parent.width - 32
            height: row.implicitHeight + 32
            radius: 20
            color: Theme.groupedContainer
            RowLayout {
                id: row
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 8
                Repeater {
                    model: [
                        { key: "categories", label: qsTranslate("Dashboard", "Categories"), count: root.dashboard.categoryCount },
                        { key: "links", label: qsTranslate("Dashboard", "Links"), count: root.dashboard.linkCount },
                        { key: "favorites", label: qsTranslate("Dashboard", "Favorites"), count: root.dashboard.favoriteCount }
                    ]
                    delegate: Column {
                        required property var modelData
                        objectName: "stat_" + modelData.key
                        readonly property int count: modelData.count
                        readonly property string label: modelData.label
                        Layout.fillWidth: true
                        // Equal thirds whatever the numbers' widths.
                        Layout.preferredWidth: 1
                        spacing: 4
                        Accessible.role: Accessible.StaticText
                        Accessible.name: qsTranslate("Dashboard", "%1: %2").arg(label).arg(count)
                        AppText {
                            objectName: "statCount"
                            width: parent.width
                            text: String(parent.count)
                            textStyle: Theme.headlineMedium
                            color: Theme.primary
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                            Accessible.ignored: true
                        }
                        AppText {
                            objectName: "statLabel"
                            width: parent.width
                            text: parent.label
                            textStyle: Theme.bodyMedium
                            color: Theme.textOnSurfaceVariant
                            horizontalAlignment: Text.AlignHCenter
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}

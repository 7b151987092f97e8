import QtQuick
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

    // One count: the number large in the primary colour, its label below,
    // read as one "{label}: {count}".
    component StatColumn: Column {
        id: stat
        property int count
        property string label
        spacing: 4
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTranslate("Dashboard", "%1: %2").arg(label).arg(count)
        AppText {
            objectName: "statCount"
            width: parent.width
            text: String(stat.count)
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
            text: stat.label
            textStyle: Theme.bodyMedium
            color: Theme.textOnSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            // Break between words only; a word wider than its column (large
            // text on a narrow window) gets a smaller size rather than a
            // break in the middle.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }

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
            // Three equal columns; fixed items rather than a repeater, so a
            // new count only changes the numbers.
            Row {
                id: row
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 8
                readonly property real columnWidth: (width - 2 * spacing) / 3
                StatColumn {
                    objectName: "stat_categories"
                    width: row.columnWidth
                    label: qsTranslate("Dashboard", "Categories")
                    count: root.dashboard.categoryCount
                }
                StatColumn {
                    objectName: "stat_links"
                    width: row.columnWidth
                    label: qsTranslate("Dashboard", "Links")
                    count: root.dashboard.linkCount
                }
                StatColumn {
                    objectName: "stat_favorites"
                    width: row.columnWidth
                    label: qsTranslate("Dashboard", "Favorites")
                    count: root.dashboard.favoriteCount
                }
            }
        }
    }
}

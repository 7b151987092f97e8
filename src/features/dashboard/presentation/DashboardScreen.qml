import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillbox

// The library at a glance: its counts, the links and categories opened
// last, the first favourites, the links opened most and the state of
// Google Drive sync. Every card follows the library live and takes no room
// when it has nothing to show; a library without categories and links
// shows one message instead.
Rectangle {
    id: root
    objectName: "dashboardScreen"
    color: Theme.groupedCanvas
    focus: true
    LayoutMirroring.enabled: UiLanguage.rightToLeft
    LayoutMirroring.childrenInherit: true

    property alias model: dashboardModel
    property alias list: flick
    readonly property bool expanded: Theme.isExpandedLayout(Window.width > 0 ? Window.width : width)
    // The cards' column: the whole width up to 752 (912 when expanded),
    // centred; each card keeps 16 units inside it.
    readonly property real columnWidth: Math.min(width, expanded ? 912 : 752)

    DashboardModel {
        id: dashboardModel
    }

    Flickable {
        id: flick
        objectName: "dashboardList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        ScrollBar.vertical: AppScrollBar { }

        Column {
            id: column
            objectName: "dashboardCards"
            x: (root.width - root.columnWidth) / 2
            width: root.columnWidth
            spacing: 8

            Item {
                width: parent.width
                height: heading.implicitHeight + (root.expanded ? 40 : 16) + 8
                PageHeading {
                    id: heading
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    anchors.bottomMargin: 8
                    title: qsTranslate("Dashboard", "Dashboard")
                }
            }
            EmptyStateMessage {
                objectName: "dashboardEmpty"
                visible: dashboardModel.emptyLibrary
                width: parent.width
                height: Math.max(implicitHeight, flick.height - y - 24)
                iconName: "insights"
                title: qsTranslate("Dashboard", "Nothing to show yet")
                message: qsTranslate("Dashboard", "Save a few links and this fills in with what you open most.")
            }
            // The cards, in their fixed order; while the counts are still
            // loading they show as well, each deciding by itself.
            Column {
                id: cards
                visible: !dashboardModel.emptyLibrary
                width: parent.width
                spacing: 16
                StatisticsCard { dashboard: dashboardModel }
                RecentlyOpenedLinksCard { dashboard: dashboardModel }
                FavoritesCard { dashboard: dashboardModel }
                RecentCategoriesCard { dashboard: dashboardModel }
                MostUsedLinksCard { dashboard: dashboardModel }
                SyncStatusCard { }
            }
        }
    }

    // Keeps a control that took the keyboard focus inside the visible part.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.window ? root.Window.window.activeFocusItem : null
            if (!item || !root.visible)
                return
            let p = item
            while (p && p !== column)
                p = p.parent
            if (!p)
                return
            const top = item.mapToItem(column, 0, 0).y
            const bottom = top + item.height
            if (top < flick.contentY)
                flick.contentY = Math.max(0, top - 16)
            else if (bottom > flick.contentY + flick.height)
                flick.contentY = Math.min(flick.contentHeight - flick.height, bottom - flick.height + 16)
        }
    }
}

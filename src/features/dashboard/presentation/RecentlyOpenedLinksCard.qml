import QtQuick
import Quillbox

// "Recently opened": up to 12 links in a strip, and "See all" for the full list.
// Hidden while loading, when the list is empty and when its query failed.
DashboardCard {
    id: root
    required property DashboardModel dashboard
    objectName: "recentlyOpenedCard"
    visible: root.dashboard.recentLinks.loaded && root.dashboard.recentLinks.count > 0
    title: qsTranslate("Dashboard", "Recently opened")
    actionLabel: qsTranslate("Dashboard", "See all")
    onAction: Navigation.pushNamed("usageList", { list: DashboardRules.recentlyOpenedSlug() })

    DashboardStrip {
        id: strip
        objectName: "strip"
        title: root.title
        model: root.dashboard.recentLinks
        delegate: LinkStripTile {
            required property int index
            width: strip.tileWidth
            height: strip.height
            onActiveFocusChanged: if (activeFocus) strip.reveal(index)
            onIndexChanged: strip.restackLater()
            Component.onCompleted: strip.restackLater()
        }
    }
}

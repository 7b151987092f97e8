import QtQuick
import Quillbox

// "Most used": up to 12 links in a strip, and "See all" for the full list.
// Hidden while loading, when the list is empty and when its query failed.
DashboardCard {
    id: root
    required property DashboardModel dashboard
    objectName: "mostUsedCard"
    visible: root.dashboard.mostUsedLinks.loaded && root.dashboard.mostUsedLinks.count > 0
    title: qsTranslate("Dashboard", "Most used")
    actionLabel: qsTranslate("Dashboard", "See all")
    onAction: Navigation.pushNamed("usageList", { list: DashboardRules.mostUsedSlug() })

    DashboardStrip {
        id: strip
        objectName: "strip"
        title: root.title
        model: root.dashboard.mostUsedLinks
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

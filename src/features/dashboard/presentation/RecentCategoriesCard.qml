import QtQuick
import Quillbox

// "Recent categories": up to 12 categories in a strip, and "See all" for
// the full list. Hidden while loading, when empty and when its query failed.
DashboardCard {
    id: root
    required property DashboardModel dashboard
    objectName: "recentCategoriesCard"
    visible: root.dashboard.recentCategories.loaded && root.dashboard.recentCategories.count > 0
    title: qsTranslate("Dashboard", "Recent categories")
    actionLabel: qsTranslate("Dashboard", "See all")
    onAction: Navigation.pushNamed("usageList", { list: DashboardRules.recentCategoriesSlug() })

    DashboardStrip {
        id: strip
        objectName: "strip"
        title: root.title
        kind: "categories"
        model: root.dashboard.recentCategories
        delegate: CategoryStripTile {
            required property int index
            width: strip.tileWidth
            height: strip.height
            onActiveFocusChanged: if (activeFocus) strip.reveal(index)
            onIndexChanged: strip.restackLater()
            Component.onCompleted: strip.restackLater()
        }
    }
}

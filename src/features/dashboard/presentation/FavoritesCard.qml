import QtQuick
import Quillbox

// "Favorites": the first four favourites in the favourites view's order, as
// link rows in one group, and "See all" for the favourites screen. Hidden
// while loading, when there are none and when the query failed.
DashboardCard {
    id: root
    required property DashboardModel dashboard
    objectName: "favoritesCard"
    visible: root.dashboard.favorites.loaded && root.dashboard.favorites.count > 0
    title: qsTranslate("Dashboard", "Favorites")
    actionLabel: qsTranslate("Dashboard", "See all")
    onAction: Navigation.pushNamed("favorites")

    Item {
        width: parent.width
        height: group.height
        ContentGroup {
            id: group
            objectName: "favoritesGroup"
            x: 16
            width: parent.width - 32
            Repeater {
                id: rows
                model: root.dashboard.favorites
                delegate: LinkTile {
                    objectName: "favoriteRow_" + (model.link.id || "")
                    link: model.link
                    width: group.width
                    position: rows.count === 1 ? "only" : index === 0 ? "first"
                            : index === rows.count - 1 ? "last" : "middle"
                }
            }
        }
    }
}

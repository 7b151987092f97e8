import QtQuick
import Quillbox

// A link in a dashboard strip: its favicon, a star when it is a favourite,
// its title and the host of its address. Tapping opens it exactly as a link
// row does (the opening is counted).
DashboardStripTile {
    id: root
    required property var link
    objectName: "stripTile_" + (link.id || "")
    title: link.title || ""
    subtitle: LinkActions.displayHost(link.url || "")
    favorite: !!link.isFavorite
    onTapped: LinkActions.openLink(link)

    LinkFavicon {
        path: root.link.faviconPath || ""
        size: 32
    }
}

import QtQuick
import Quillbox

// A category in a dashboard strip: its avatar in its colour and its name.
// Tapping goes to the category's screen in place of the current location.
DashboardStripTile {
    id: root
    required property var category
    // Theme.dark is read so that a theme switch recomputes the palette.
    readonly property var palette: Theme.dark !== undefined ? Theme.categoryPalette(category.colorHex || "") : null
    objectName: "stripTile_" + (category.id || "")
    title: category.name || ""
    onTapped: Navigation.goNamed("category", { id: category.id })

    CategoryAvatar {
        // The small avatar drawn at the strip's 32 units.
        anchors.centerIn: parent
        scale: 0.8
        iconKey: root.category.iconKey || ""
        palette: root.palette
    }
}

import QtQuick
import Quillbox

// A rounded square with a category's glyph. Small: 40, radius 12, container
// colour with the glyph in the accent (24, or 22 for an emoji). Large: 56,
// radius 16, accent colour with the glyph in the container (32, or 30).
Rectangle {
    id: root
    property string iconKey
    // Theme.dark is read so that a theme switch recomputes the palette.
    property var palette: Theme.dark !== undefined ? Theme.neutralPalette() : null
    property bool large: false
    readonly property bool isEmoji: UiRules.emojiOf(iconKey) !== ""
    width: large ? 56 : 40
    height: width
    radius: large ? 16 : 12
    color: large ? palette.accent : palette.container
    Accessible.ignored: true
    CategoryGlyph {
        anchors.centerIn: parent
        iconKey: root.iconKey
        color: root.large ? root.palette.container : root.palette.accent
        size: root.large ? (root.isEmoji ? 30 : 32) : (root.isEmoji ? 22 : 24)
    }
}

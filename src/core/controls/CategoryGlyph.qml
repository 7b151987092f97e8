import QtQuick
import Quillbox

// A category's glyph: a non-empty emoji key shows the emoji as text, every
// other key the built-in icon that the key resolves to.
Item {
    id: root
    property string iconKey
    property color color: Theme.textOnSurfaceVariant
    property real size: 24
    readonly property string emoji: UiRules.emojiOf(iconKey)
    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Text {
        visible: root.emoji !== ""
        anchors.centerIn: parent
        text: root.emoji
        font.family: Theme.emojiFamily
        font.pixelSize: root.size * 0.85
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    Icon {
        visible: root.emoji === ""
        anchors.centerIn: parent
        name: UiRules.categoryIcon(root.iconKey)
        size: root.size
        color: root.color
    }
}

import QtQuick
import Quillbox

// One card in the grouped container colour (radius 20) holding rows one
// under another, with 1-pixel dividers that start at `dividerIndent`.
Rectangle {
    id: root
    default property alias rows: column.data
    property real dividerIndent: 72
    readonly property bool isInCardScope: true
    implicitHeight: column.implicitHeight
    implicitWidth: column.implicitWidth
    radius: 20
    color: Theme.groupedContainer
    clip: true

    Column {
        id: column
        width: parent.width
    }
    // Dividers between visible rows.
    Repeater {
        model: column.children.length
        delegate: Rectangle {
            readonly property Item rowItem: column.children[index]
            visible: index > 0 && rowItem && rowItem.visible && rowItem.y > 0
            x: LayoutMirroring.enabled ? 0 : root.dividerIndent
            y: rowItem ? rowItem.y : 0
            width: root.width - root.dividerIndent
            height: 1
            color: Theme.surfaceContainerHighest
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// One category: a collapsing header in its colours, a filter over what it
// holds, its subcategories and its links, and the actions on it.
Rectangle {
    id: root
    property string categoryId
    readonly property string viewKey: "category:" + categoryId
    // Theme.dark is read so that a theme switch recomputes the palette.
    readonly property var palette: Theme.dark !== undefined ? Theme.categoryPalette(detail.colorHex) : null
    readonly property SelectionController selection: BulkActions.ready ? BulkActions.selection(viewKey) : null
    readonly property bool selecting: selection !== null && selection.active

    objectName: "categoryScreen"
    property alias detail: detail
    property alias contents: contents
    color: Theme.groupedCanvas

    // Ctrl+V, Ctrl+N and Ctrl+Shift+N, from wherever the keyboard is on
    // the screen (the filter field keeps its own Ctrl+V).
    Keys.onPressed: event => addButton.handleKey(event)

    // Counted once per showing, for the recent categories.
    Component.onCompleted: CategoryActions.registerOpen(categoryId)

    CategoryDetail {
        id: detail
        categoryId: root.categoryId
    }
    CategoryRowsModel {
        id: subcategories
        parentId: root.categoryId
        query: contents.query
    }
    GroupedLinkRowsModel {
        id: linkRows
        categoryId: root.categoryId
        query: contents.query
    }

    // Delete and Escape for the selection here (no Ctrl+A: a category's
    // subcategories and links are not one list), and Back that ends a
    // selection before it leaves.
    SelectionShortcuts {
        anchors.fill: parent
        scopeKey: root.viewKey
        screen: root
        SelectionPopScope {
            anchors.fill: parent
            scopeKey: root.viewKey

            CategoryContentsView {
                id: contents
                anchors.fill: parent
                rowsModel: linkRows
                subcategories: subcategories
                palette: root.palette
                viewKey: root.viewKey
                // The header keeps its place under the selection bar, so the rows
                // do not move when a selection starts or ends.
                topSpace: header.expandedHeight
            }

            CategoryHeader {
                id: header
                // Under the selection bar while selecting: its top row gives
                // way to the bar, the rest stays.
                enabled: !root.selecting
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                readonly property real travel: Math.max(1, expandedHeight - barHeight)
                height: Math.max(barHeight, expandedHeight - Math.max(0, contents.scrolled))
                collapsed: Math.min(1, Math.max(0, contents.scrolled / travel))
                categoryId: root.categoryId
                name: detail.name
                iconKey: detail.iconKey
                palette: root.palette
                exists: detail.exists
                pinned: detail.pinned
                countsText: UiLanguage.language.length >= 0 ? CategoryRules.countsLabel(detail.countsKnown, detail.links, detail.subs) : ""
            }

            SelectionAppBar {
                visible: root.selecting
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 64
                scopeKey: root.viewKey
            }

            AddButton {
                id: addButton
                objectName: "categoryAdd"
                visible: !root.selecting
                categoryId: root.categoryId
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
            }
        }
    }
}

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
    CategoryPath {
        id: path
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

    // Ctrl+A selects the links shown (a selection holds links or
    // categories, not both: the links are what the list is), Delete and
    // Escape work on the selection, and Back ends a selection before it
    // leaves.
    SelectionShortcuts {
        anchors.fill: parent
        scopeKey: root.viewKey
        screen: root
        selectAllKind: "link"
        selectableIds: linkRows.count >= 0 && linkRows.linkCount >= 0 ? linkRows.linkIds() : []
        SelectionPopScope {
            anchors.fill: parent
            scopeKey: root.viewKey

            // The header and the selection bar come first, so Tab and a
            // screen reader reach back, sort and the menu before the list;
            // they are drawn over it.
            CategoryHeader {
                id: header
                z: 1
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
                trail: path.trail
                name: detail.name
                iconKey: detail.iconKey
                palette: root.palette
                exists: detail.exists
                pinned: detail.pinned
                countsText: UiLanguage.language.length >= 0 ? CategoryRules.countsLabel(detail.countsKnown, detail.links, detail.subs) : ""
            }

            SelectionAppBar {
                z: 2
                visible: root.selecting
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 64
                scopeKey: root.viewKey
            }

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

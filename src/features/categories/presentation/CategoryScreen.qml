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
                trail: path.trail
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
                objectName: "categoryAdd"
                visible: !root.selecting
                tooltip: qsTr("Create")
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                onClicked: addSheet.open()
                onPressAndHold: CategoryActions.quickAddFromClipboard(root.categoryId)
            }
        }
    }

    Popup {
        id: addSheet
        objectName: "categoryAddSheet"
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        width: Math.min(parent ? parent.width : 640, 640)
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? parent.height - height : 0
        padding: 8
        topPadding: 28
        bottomPadding: 16
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }
        background: Rectangle {
            radius: 28
            color: Theme.surfaceContainerLow
            Rectangle {
                width: 32; height: 4; radius: 2
                anchors.horizontalCenter: parent.horizontalCenter
                y: 12
                color: Theme.textOnSurfaceVariant
                opacity: 0.4
            }
            // Square bottom corners: the sheet sits on the window's edge.
            Rectangle { width: parent.width; height: 28; anchors.bottom: parent.bottom; color: parent.color }
        }
        contentItem: ColumnLayout {
            spacing: 0
            LayoutMirroring.enabled: UiLanguage.rightToLeft
            LayoutMirroring.childrenInherit: true
            // A fixed model, the labels looked up in the rows: a language
            // switch only re-reads the labels. With the translated texts in
            // the model, it rebuilt the rows of this closed sheet, and its
            // layout went on placing the deleted ones the next time the
            // window changed size.
            Repeater {
                model: [
                    { id: "link", icon: "link" },
                    { id: "subcategory", icon: "create_new_folder" }
                ]
                delegate: ItemDelegate {
                    required property var modelData
                    readonly property string label: modelData.id === "link" ? qsTr("Add link") : qsTr("Add subcategory")
                    objectName: "add_" + modelData.id
                    Layout.fillWidth: true
                    implicitHeight: 56
                    Accessible.name: label
                    onClicked: {
                        addSheet.close()
                        if (modelData.id === "link")
                            Navigation.pushNamed("linkForm", {}, { categoryId: root.categoryId })
                        else
                            Navigation.pushNamed("categoryForm", {}, { parentId: root.categoryId })
                    }
                    contentItem: RowLayout {
                        spacing: 16
                        Icon {
                            name: modelData.icon
                            size: 24
                            color: Theme.textOnSurfaceVariant
                            Layout.leftMargin: 8
                        }
                        AppText {
                            text: label
                            textStyle: Theme.bodyLarge
                            wrapMode: Text.NoWrap
                            Layout.fillWidth: true
                        }
                    }
                    background: Rectangle {
                        radius: 12
                        color: Theme.textOnSurface
                        opacity: parent.down ? 0.10 : parent.hovered ? 0.08 : 0
                    }
                }
            }
        }
    }
}

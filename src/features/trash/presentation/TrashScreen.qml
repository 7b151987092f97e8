import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillbox

// The trashed categories and links, newest deletion first, each with the
// days it has left; restore one, delete one for good, or empty the whole
// trash. Escape or the back button leaves.
Rectangle {
    id: root
    objectName: "trashScreen"
    color: Theme.groupedCanvas
    focus: true
    LayoutMirroring.enabled: UiLanguage.rightToLeft
    LayoutMirroring.childrenInherit: true

    property alias model: trash
    property alias list: list
    readonly property bool expanded: Theme.isExpandedLayout(Window.width > 0 ? Window.width : width)
    readonly property real sidePadding: UiRules.sidePadding(width, expanded)

    TrashScreenModel {
        id: trash
        objectName: "trashModel"
    }

    function leave() {
        Navigation.pop()
    }
    function confirmDelete(kind, recordId) {
        AppMessages.showConfirmDialog(qsTranslate("Trash", "Delete permanently?"),
                                      qsTranslate("Trash", "This item will be permanently deleted. This can't be undone."),
                                      qsTranslate("Trash", "Delete permanently"),
                                      function (yes) { if (yes) trash.deletePermanently(kind, recordId) })
    }
    function confirmEmpty() {
        AppMessages.showConfirmDialog(qsTranslate("Trash", "Empty Trash?"),
                                      qsTranslate("Trash", "All items in Trash will be permanently deleted. This can't be undone."),
                                      qsTranslate("Trash", "Empty Trash"),
                                      function (yes) { if (yes) trash.emptyTrash() })
    }

    Keys.onEscapePressed: leave()

    // Title bar: Back, the title and "Empty Trash" while there is something to empty.
    ScreenTitleBar {
        id: titleBar
        objectName: "trashTitleBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTranslate("Trash", "Trash")
        titleObjectName: "trashTitle"
        scrolled: list.visible && list.contentY > list.originY
        onBack: root.leave()
        RowIconButton {
            id: emptyButton
            objectName: "emptyTrashButton"
            visible: trash.canEmpty
            iconName: "delete_sweep"
            iconColor: Theme.error
            tooltip: qsTranslate("Trash", "Empty Trash")
            onClicked: root.confirmEmpty()
        }
    }

    Item {
        id: content
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        // Only the state shown is made: the list is what has to come up fast.
        Loader {
            anchors.fill: parent
            active: trash.state === "failed"
            sourceComponent: EmptyStateMessage {
                objectName: "trashError"
                iconName: "error_outline"
                title: qsTranslate("Trash", "Something went wrong")
            }
        }

        Loader {
            anchors.centerIn: parent
            active: trash.state === "loading"
            sourceComponent: BusyIndicator {
                objectName: "trashLoading"
                running: true
            }
        }

        Loader {
            anchors.fill: parent
            active: trash.state === "empty"
            sourceComponent: EmptyStateMessage {
                objectName: "trashEmpty"
                iconName: "delete_outline"
                title: qsTranslate("Trash", "Trash is empty")
                message: qsTranslate("Trash", "Deleted categories and links stay here for 30 days.")
            }
        }

        ListView {
            id: list
            objectName: "trashList"
            anchors.fill: parent
            visible: trash.state === "list"
            model: trash.rows
            clip: true
            currentIndex: -1
            keyNavigationEnabled: false
            // The row Tab enters the list at (the one focused last); see ListArrowKeys.
            property int keyboardRow: -1
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: AppScrollBar { }
            Accessible.role: Accessible.List
            Accessible.name: qsTranslate("Trash", "Trash")
            readonly property real rowWidth: Math.max(0, width - 2 * root.sidePadding)

            // Scrolls just enough to show a row (in content coordinates).
            // Rows differ in height, so laying out the rows the move brings
            // in can shift the others: it looks again until the row stays.
            function reveal(item) {
                for (let i = 0; i < 4; ++i) {
                    if (item.y < contentY)
                        contentY = item.y
                    else if (item.y + item.height > contentY + height)
                        contentY = item.y + item.height - height
                    else
                        return
                    forceLayout()
                }
            }

            delegate: Item {
                id: row
                required property int index
                required property string kind
                required property string recordId
                required property string position
                required property string name
                required property string iconKey
                required property string colorHex
                required property string faviconPath
                required property int daysLeft
                required property double deletesOnMs
                readonly property bool isHeader: kind === "categoriesHeader" || kind === "linksHeader"
                readonly property Item body: loader.item
                objectName: "trashRow_" + kind
                x: root.sidePadding
                width: list.rowWidth
                height: loader.item ? loader.item.implicitHeight : 0

                Loader {
                    id: loader
                    width: parent.width
                    sourceComponent: row.isHeader ? headerRow : itemRow
                }
                Component {
                    id: headerRow
                    SectionHeader {
                        objectName: row.kind
                        title: row.kind === "categoriesHeader" ? qsTranslate("Trash", "Categories")
                                                               : qsTranslate("Trash", "Links")
                        topPadding: row.index === 0 ? 8 : 24
                    }
                }
                Component {
                    id: itemRow
                    ContentGroupRow {
                        id: groupRow
                        position: row.position
                        // From the lines themselves: a Column knows its height
                        // only after its first layout, and a row that grows
                        // later would slide out of view as it is revealed.
                        implicitHeight: Math.max(72, nameText.implicitHeight + daysText.implicitHeight
                                                     + dateText.implicitHeight + 2 * texts.spacing + 20)
                        readonly property alias restoreButton: restoreButton
                        readonly property alias deleteButton: deleteButton
                        readonly property alias daysText: daysText
                        readonly property alias dateText: dateText
                        Accessible.role: Accessible.ListItem
                        Accessible.name: row.name + ", " + daysText.text + ", " + dateText.text
                        // A row of the list for the keyboard, as link rows are:
                        // the list is one Tab stop, arrows, Page Up/Down, Home
                        // and End move between the rows, Tab goes on to the
                        // focused row's buttons.
                        readonly property string keyboardListRole: "trashItem"
                        activeFocusOnTab: arrowKeys.tabStop
                        onActiveFocusChanged: if (activeFocus) arrowKeys.noteFocused()
                        Keys.onPressed: event => arrowKeys.handleKey(event)
                        ListArrowKeys { id: arrowKeys; item: groupRow; role: "trashItem" }
                        FocusRing {
                            keyboardFocus: groupRow.activeFocus
                            cornerRadius: (groupRow.roundTop || groupRow.roundBottom) ? 20 : 4
                        }

                        Item {
                            anchors.fill: parent
                            anchors.leftMargin: 16
                            anchors.rightMargin: 8

                            Item {
                                id: leading
                                width: 40
                                height: 40
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                Loader {
                                    sourceComponent: row.kind === "category" ? avatar : favicon
                                }
                                Component {
                                    id: avatar
                                    CategoryAvatar {
                                        iconKey: row.iconKey
                                        // Theme.dark is read so that a theme switch recomputes the palette.
                                        palette: Theme.dark !== undefined ? Theme.categoryPalette(row.colorHex) : null
                                    }
                                }
                                Component {
                                    id: favicon
                                    LinkFavicon {
                                        path: row.faviconPath
                                        size: 40
                                    }
                                }
                            }
                            Column {
                                id: texts
                                anchors.left: leading.right
                                anchors.leftMargin: 16
                                anchors.right: buttons.left
                                anchors.rightMargin: 4
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 2
                                AppText {
                                    id: nameText
                                    objectName: "trashItemName"
                                    width: parent.width
                                    text: row.name
                                    textStyle: Theme.itemTitle
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                    wrapMode: Text.NoWrap
                                }
                                AppText {
                                    id: daysText
                                    objectName: "trashDaysLeft"
                                    width: parent.width
                                    text: UiLanguage.language.length >= 0 ? trash.daysLeftText(row.daysLeft) : ""
                                    textStyle: Theme.bodyMedium
                                    color: Theme.primary
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                    wrapMode: Text.NoWrap
                                }
                                AppText {
                                    id: dateText
                                    objectName: "trashDeletesOn"
                                    width: parent.width
                                    text: UiLanguage.language.length >= 0 ? trash.deletesOnText(row.deletesOnMs) : ""
                                    textStyle: Theme.bodyMedium
                                    color: Theme.textOnSurfaceVariant
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                    wrapMode: Text.NoWrap
                                }
                            }
                            Row {
                                id: buttons
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 0
                                RowIconButton {
                                    id: restoreButton
                                    objectName: "restoreButton"
                                    iconName: "restore_from_trash"
                                    tooltip: qsTranslate("Trash", "Restore")
                                    focusPolicy: groupRow.activeFocusOnTab ? Qt.StrongFocus : Qt.ClickFocus
                                    onClicked: trash.restore(row.kind, row.recordId)
                                    // Tab through the rows keeps the focused one in view.
                                    onActiveFocusChanged: if (activeFocus) list.reveal(row)
                                }
                                RowIconButton {
                                    id: deleteButton
                                    objectName: "deletePermanentlyButton"
                                    iconName: "delete_forever"
                                    iconColor: Theme.error
                                    tooltip: qsTranslate("Trash", "Delete permanently")
                                    focusPolicy: groupRow.activeFocusOnTab ? Qt.StrongFocus : Qt.ClickFocus
                                    onClicked: root.confirmDelete(row.kind, row.recordId)
                                    onActiveFocusChanged: if (activeFocus) list.reveal(row)
                                }
                            }
                        }
                    }
                }
            }
            footer: Item { width: list.width; height: 24 }
        }
    }
}

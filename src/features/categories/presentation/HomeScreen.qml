import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// The root of the Home branch: search, the top-level categories as rows or
// cards, and the creation of categories.
Rectangle {
    id: root
    objectName: "homeScreen"
    color: Theme.groupedCanvas
    property alias categoriesModel: categories
    // The top level shows (not the welcome, nor an empty state).
    readonly property bool listShown: grid.listShown
    // Home shows what it has: the first cards made, or its empty state or
    // welcome (read by the start-up benchmark).
    readonly property bool contentShown: !categories.loading && (!grid.listShown || grid.firstLineMade)
    // The category whose card has the keyboard focus ("" for none).
    readonly property string focusedCategoryId: {
        const item = Window.activeFocusItem
        return item && item.keyboardListRole === "category" && item.view === grid ? item.categoryId : ""
    }

    readonly property bool expanded: Theme.isExpandedLayout(Window.width > 0 ? Window.width : width)
    readonly property SelectionController selection: BulkActions.ready ? BulkActions.selection("home") : null
    readonly property bool selecting: selection !== null && selection.active
    readonly property bool welcomeDue: CategoryActions.welcomeDismissed !== undefined
                                       && CategoryActions.welcomeDue(!categories.loading && !categories.failed,
                                                                     categories.count)

    // Ctrl+V, Ctrl+N and Ctrl+Shift+N, from wherever the keyboard is on
    // the screen (a text field keeps its own Ctrl+V).
    Keys.onPressed: event => addButton.handleKey(event)

    CategoryRowsModel {
        id: categories
        objectName: "homeCategories"
        topLevel: true
    }

    // Ctrl+A, Delete and Escape for the top level's selection, and Back
    // that ends a selection before it leaves.
    SelectionShortcuts {
        anchors.fill: parent
        scopeKey: "home"
        selectableIds: categories.allIds
        selectAllKind: "category"
        screen: root
        SelectionPopScope {
            anchors.fill: parent
            scopeKey: "home"

            // Compact and medium: a top bar over the list.
            Rectangle {
                id: topBar
                objectName: "homeTopBar"
                visible: !root.expanded || root.selecting
                height: visible ? 64 : 0
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                z: 2
                color: !grid.atYBeginning ? Theme.surfaceContainer : Theme.groupedCanvas
                RowLayout {
                    visible: !root.selecting
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 8
                    spacing: 4
                    AppText {
                        objectName: "homeTitle"
                        text: qsTr("Quillbox")
                        textStyle: Theme.titleLarge
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                        Layout.fillWidth: true
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    SyncActionButton { objectName: "syncButtonSlot" }
                    ViewOptionsButton {
                        objectName: "homeViewOptions"
                        viewKey: "home"
                        allowGrouping: false
                    }
                }
                SelectionAppBar {
                    visible: root.selecting
                    anchors.fill: parent
                    scopeKey: "home"
                    selectAllIds: categories.allIds
                }
            }

            // The top level as a list of lines of cards (rows in compact
            // windows): only the lines on screen are made, so a library
            // of thousands of categories opens as fast as an empty one.
            ListView {
                id: grid
                objectName: "homeFlick"
                anchors.top: topBar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: AppScrollBar { }

                readonly property bool listShown: !root.welcomeDue && categories.count > 0
                readonly property bool cards: Theme.isMediumOrWider(Window.width > 0 ? Window.width : width)
                readonly property real sidePadding: UiRules.sidePadding(width, root.expanded, 0, 0)
                readonly property real lineWidth: Math.max(0, width - 2 * sidePadding)
                readonly property int columns: CategoryRules.cardColumns(lineWidth)
                readonly property int lineColumns: cards ? columns : 1
                readonly property real cardWidth: Math.max(0, (lineWidth - (columns - 1) * 12) / columns)
                // Desktop text follows the system font; the scale factor stays 1.
                readonly property real cardHeight: CategoryRules.cardHeight(Theme.textScale)

                spacing: cards ? 12 : 0
                model: CardLinesModel {
                    id: lines
                    source: grid.listShown ? categories : null
                    columns: grid.lineColumns
                }
                delegate: CategoryCardLine { }

                header: Item {
                    id: headerItem
                    width: grid.width
                    height: column.height
                    function leaveBackward() { tabProxy.leaveBackward() }
                    ContentColumn {
                        id: column
                        width: parent.width
                        height: body.implicitHeight
                        ColumnLayout {
                            id: body
                            width: parent.width
                            spacing: 0

                                PageHeading {
                                    objectName: "homeHeading"
                                    visible: root.expanded && !root.selecting
                                    title: qsTr("Quillbox")
                                    Layout.fillWidth: true
                                    Layout.topMargin: 24
                                    Layout.bottomMargin: 16
                                    SyncActionButton { objectName: "syncButtonSlotExpanded" }
                                    ViewOptionsButton {
                                        objectName: "homeViewOptionsExpanded"
                                        viewKey: "home"
                                        allowGrouping: false
                                    }
                                }

                                // The search pill: not a text field, it opens the search screen.
                                AbstractButton {
                                    id: searchPill
                                    objectName: "homeSearch"
                                    visible: !root.selecting
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 56
                                    Layout.topMargin: root.expanded ? 0 : 8
                                    Layout.bottomMargin: 16
                                    focusPolicy: Qt.StrongFocus
                                    Accessible.role: Accessible.Button
                                    Accessible.name: qsTr("Search")
                                    onClicked: Navigation.pushNamed("search")
                                    background: Rectangle {
                                        radius: 28
                                        color: Theme.surfaceContainerHigh
                                        Rectangle {
                                            anchors.fill: parent
                                            radius: 28
                                            color: Theme.textOnSurface
                                            opacity: searchPill.down ? 0.10 : searchPill.hovered ? 0.08 : 0
                                        }
                                        FocusRing { target: searchPill; cornerRadius: 28 }
                                    }
                                    contentItem: RowLayout {
                                        spacing: 16
                                        Icon {
                                            name: "search"
                                            size: 24
                                            color: Theme.textOnSurfaceVariant
                                            Layout.leftMargin: 16
                                        }
                                        AppText {
                                            text: qsTr("Search")
                                            textStyle: Theme.bodyLarge
                                            color: Theme.textOnSurfaceVariant
                                            wrapMode: Text.NoWrap
                                            Layout.fillWidth: true
                                        }
                                    }
                                }

                                // The first-run welcome takes this place when it is due,
                                // centred in what the search pill leaves of the body.
                                Loader {
                                    objectName: "welcomeSlot"
                                    active: root.welcomeDue
                                    visible: active
                                    sourceComponent: FirstRunWelcome { }
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: active
                                        ? Math.max(item ? item.implicitHeight : 0, grid.height - searchPill.height - 24 - 88) : 0
                                }

                                BusyIndicator {
                                    objectName: "homeLoading"
                                    visible: categories.loading
                                    running: visible
                                    Layout.alignment: Qt.AlignHCenter
                                    Layout.topMargin: 48
                                }

                                EmptyStateMessage {
                                    objectName: "homeError"
                                    visible: categories.failed
                                    iconName: "error_outline"
                                    title: qsTr("Something went wrong")
                                    Layout.fillWidth: true
                                    Layout.topMargin: 48
                                }

                                EmptyStateMessage {
                                    objectName: "homeEmpty"
                                    visible: !root.welcomeDue && !categories.loading && !categories.failed && categories.count === 0
                                    iconName: "folder_open"
                                    title: qsTr("No categories yet")
                                    message: qsTr("Tap + to create your first category.")
                                    Layout.fillWidth: true
                                    Layout.topMargin: 48
                                }

                            // The search pill and heading step aside while selecting.
                            Item {
                                visible: grid.listShown && root.selecting
                                Layout.preferredHeight: 16
                                Layout.fillWidth: true
                            }
                        }
                    }
                    // The grid's one tab stop. Its cards are made and dropped
                    // as they scroll, so Tab comes here and is handed on to
                    // the current card (made first if need be); Shift+Tab
                    // from that card comes back here and goes on backwards.
                    // After the header's controls, it is last in the header.
                    Item {
                        id: tabProxy
                        objectName: "homeGridTabProxy"
                        activeFocusOnTab: grid.listShown
                        Keys.onPressed: event => event.accepted = true
                        onActiveFocusChanged: if (activeFocus) grid.focusCard(grid.tabStopIndex)
                        function leaveBackward() {
                            const back = tabProxy.nextItemInFocusChain(false)
                            if (back)
                                back.forceActiveFocus(Qt.BacktabFocusReason)
                        }
                    }
                }
                // Room for the last row to scroll clear of the floating button.
                footer: Item { width: grid.width; height: 88 }

                // The keyboard: the card that last had the focus (the first
                // one at first) is where Tab enters the grid.
                property int currentCard: 0
                readonly property int tabStopIndex: Math.min(Math.max(0, currentCard), Math.max(0, categories.count - 1))
                property bool firstLineMade: false
                currentIndex: -1
                // The cards take the keys (navigateFrom); the view's own
                // handling stays off the keys they pass on.
                keyNavigationEnabled: true
                Keys.onPressed: event => {
                    if ([Qt.Key_Up, Qt.Key_Down, Qt.Key_Left, Qt.Key_Right, Qt.Key_PageUp, Qt.Key_PageDown,
                         Qt.Key_Home, Qt.Key_End].indexOf(event.key) >= 0)
                        event.accepted = true
                }


                // The focused card went (its line was remade, its category
                // left): the focus falls back to the view; it goes on to
                // the card that now stands in that place.
                readonly property bool focusedItself: Window.activeFocusItem === grid
                onFocusedItselfChanged: if (focusedItself) Qt.callLater(() => {
                    if (grid.focusedItself)
                        grid.focusCard(grid.tabStopIndex)
                })
                function noteFocused(index) { currentCard = index }
                // The tile of the category at `index` once its line is made.
                function tileAt(index) {
                    const line = itemAtIndex(lines.lineOf(index))
                    return line ? line.tileAt(index) : null
                }
                function focusCard(index) {
                    if (categories.count === 0)
                        return
                    index = Math.max(0, Math.min(categories.count - 1, index))
                    positionViewAtIndex(lines.lineOf(index), ListView.Contain)
                    // The card takes the focus before it becomes the tab stop:
                    // the card that has it stays one until then.
                    const tile = tileAt(index)
                    currentCard = index
                    if (tile) {
                        tile.forceActiveFocus(Qt.TabFocusReason)
                    } else {
                        // The lines are being remade (a new column count):
                        // the card is there once the view has laid them out.
                        Qt.callLater(() => {
                            const later = grid.tileAt(index)
                            if (later)
                                later.forceActiveFocus(Qt.TabFocusReason)
                        })
                    }
                }
                // Lines a page holds: at least one.
                function linesPerPage() {
                    const lineHeight = (cards ? cardHeight : 72) + spacing
                    return Math.max(1, Math.floor(height / lineHeight))
                }
                // The arrows (Left and Right swap sides in a mirrored layout),
                // Page Up and Down, Home and End, from the card at `index`;
                // true when the key was one of them. The ends stop the focus.
                function navigateFrom(index, event) {
                    // Tab leaves the grid: the cards after this one are no stops.
                    if (event.key === Qt.Key_Tab && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
                        const from = tileAt(index)
                        const next = from ? from.nextItemInFocusChain(true) : null
                        if (next) {
                            event.accepted = true
                            next.forceActiveFocus(Qt.TabFocusReason)
                            return true
                        }
                        return false
                    }
                    if (event.key === Qt.Key_Backtab) {
                        event.accepted = true
                        if (headerItem)
                            headerItem.leaveBackward()
                        return true
                    }
                    if (event.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
                        return false
                    const rtl = LayoutMirroring.enabled
                    const step = lineColumns
                    let to = index
                    switch (event.key) {
                    case Qt.Key_Down: to = index + step < categories.count ? index + step : index; break
                    case Qt.Key_Up: to = index - step >= 0 ? index - step : index; break
                    case Qt.Key_Right: to = step > 1 ? index + (rtl ? -1 : 1) : index; break
                    case Qt.Key_Left: to = step > 1 ? index + (rtl ? 1 : -1) : index; break
                    case Qt.Key_PageDown: to = Math.min(categories.count - 1, index + linesPerPage() * step); break
                    case Qt.Key_PageUp: to = Math.max(0, index - linesPerPage() * step); break
                    case Qt.Key_Home: to = 0; break
                    case Qt.Key_End: to = categories.count - 1; break
                    default: return false
                    }
                    event.accepted = true
                    if (to >= 0 && to < categories.count && to !== index)
                        focusCard(to)
                    return true
                }
            }

            AddButton {
                id: addButton
                objectName: "homeAdd"
                visible: !root.selecting
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// Finds categories and links by text. The query commits after a short pause;
// below the query bar one of five states shows: the prompt, the recent
// searches, the progress of a search, its failure, or its results with the
// filter chips and the refine field. The links shown take the multiple
// selection of links (Ctrl+A, outside a text field, takes every link shown);
// a new query ends it. Escape or the back button leaves; with a selection,
// Escape and Back end the selection first.
Rectangle {
    id: root
    objectName: "searchScreen"
    color: Theme.groupedCanvas
    focus: true
    LayoutMirroring.enabled: UiLanguage.rightToLeft
    LayoutMirroring.childrenInherit: true

    property alias controller: controller
    property alias queryField: queryField
    property alias resultList: resultList
    property alias recentView: recentView
    property alias toolbar: toolbar
    property alias letterVariantsSwitch: letterVariantsSwitch
    readonly property bool expanded: Theme.isExpandedLayout(Window.width > 0 ? Window.width : width)
    readonly property real sidePadding: UiRules.sidePadding(width, expanded)
    readonly property string scopeKey: "search"
    readonly property SelectionController selection: BulkActions.ready ? BulkActions.selection(scopeKey) : null
    readonly property bool selecting: selection !== null && selection.active

    SearchScreenController {
        id: controller
        objectName: "searchController"
        onQueryReplaced: text => {
            queryField.text = text
            queryField.cursorPosition = text.length
        }
    }

    Component.onCompleted: queryField.forceActiveFocus()
    // What was selected belongs to the answer it was picked from, which
    // goes with the screen.
    Component.onDestruction: if (root.selection) root.selection.clear()
    Connections {
        target: controller
        function onCommittedQueryChanged() {
            if (root.selection)
                root.selection.clear()
        }
    }

    function leave() {
        Navigation.pop()
    }
    // A link opens through the link actions, which count the opening.
    function openLink(link) {
        controller.recordCommitted()
        LinkActions.openLink(link)
    }
    // A category replaces the search by that category in the Home branch.
    function openCategory(category) {
        root.forceActiveFocus()
        controller.recordCommitted()
        Navigation.goNamed("category", { id: category.id })
    }
    function enterResults() {
        const first = controller.rows.nextSelectable(-1, 1)
        if (first < 0)
            return
        resultList.currentIndex = first
        resultList.positionViewAtIndex(first, ListView.Contain)
        resultList.forceActiveFocus()
    }
    // Shift with an arrow moved from row `from` to row `to`: a link reached
    // extends the selection of links to it, starting at `from` when nothing
    // was selected and `from` is a link.
    function extendSelection(from, to) {
        if (!root.selection || !to || to.kind !== "link")
            return
        if (!root.selection.active && from && from.kind === "link")
            root.selection.toggleLink(from.recordId)
        root.selection.extendLinksTo(to.recordId, controller.rows.linkIds)
    }
    function openCurrent() {
        const item = resultList.currentItem
        if (!item)
            return
        if (item.kind === "link")
            openLink(item.link)
        else if (item.kind === "category")
            openCategory(item.category)
    }

    Keys.onEscapePressed: leave()

    SelectionShortcuts {
        anchors.fill: parent
        scopeKey: root.scopeKey
        selectableIds: controller.rows.linkIds
        selectAllKind: "link"
        screen: root

        SelectionPopScope {
            anchors.fill: parent
            scopeKey: root.scopeKey

            // The query bar.
            Rectangle {
                id: queryBar
                objectName: "searchQueryBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 64
                z: 2
                color: Theme.surfaceContainer
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    spacing: 4
                    RowIconButton {
                        objectName: "searchBack"
                        iconName: "arrow_back"
                        mirrorIconInRtl: true
                        tooltip: qsTr("Back")
                        onClicked: root.leave()
                    }
                    TextField {
                        id: queryField
                        objectName: "searchQuery"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Search")
                        placeholderTextColor: Theme.textOnSurfaceVariant
                        color: Theme.textOnSurface
                        selectionColor: Theme.primary
                        selectedTextColor: Theme.textOnPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyLarge.size
                        leftPadding: 8
                        rightPadding: 8
                        // Typed text takes its own direction; the empty field starts
                        // at the layout's start side.
                        horizontalAlignment: text === "" ? TextInput.AlignLeft : undefined
                        inputMethodHints: Qt.ImhNoPredictiveText
                        EnterKey.type: Qt.EnterKeySearch
                        Accessible.role: Accessible.EditableText
                        Accessible.name: qsTr("Search")
                        background: Item { implicitHeight: 48 }
                        onTextChanged: controller.query = text
                        onAccepted: controller.submit()
                        Keys.onDownPressed: {
                            if (controller.state === "results")
                                toolbar.refineField.forceActiveFocus()
                            else if (controller.state === "recent")
                                recentView.focusFirst()
                        }
                    }
                    RowIconButton {
                        objectName: "searchCancel"
                        visible: queryField.text.length > 0
                        iconName: "close"
                        tooltip: qsTr("Cancel")
                        focusPolicy: Qt.TabFocus
                        onClicked: {
                            queryField.clear()
                            queryField.forceActiveFocus()
                        }
                    }
                }
            }

            SelectionAppBar {
                visible: root.selecting
                anchors.fill: queryBar
                z: 4
                scopeKey: root.scopeKey
                selectAllIds: controller.rows.linkIds
            }

            // Off: the plain comparison (ASCII case only). On: "ecole" also finds
            // "École", "احمد" also "أحمد". Kept in the settings.
            SettingsSwitchTile {
                id: letterVariantsSwitch
                objectName: "letterVariantsSwitch"
                anchors.top: queryBar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                // Its icon and switch line up with the results' column.
                anchors.leftMargin: Math.max(0, root.sidePadding - leftPadding)
                anchors.rightMargin: Math.max(0, root.sidePadding - rightPadding)
                width: undefined
                iconName: "translate"
                title: qsTr("Match letter variants")
                subtitle: qsTr("Ignore accents, case and Arabic letter forms")
                value: controller.letterVariants
                onToggledTo: on => controller.letterVariants = on
                KeyNavigation.up: queryField
            }

            Item {
                id: body
                anchors.top: letterVariantsSwitch.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom

                // A first build of the search index on a large library: the first
                // search waits for it, so say what is happening and how far it is.
                Rectangle {
                    objectName: "searchIndexProgress"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    z: 3
                    visible: controller.indexBuilding
                    height: indexColumn.implicitHeight + 16
                    color: Theme.surfaceContainerLow
                    ColumnLayout {
                        id: indexColumn
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.leftMargin: root.sidePadding
                        anchors.rightMargin: root.sidePadding
                        spacing: 6
                        AppText {
                            Layout.fillWidth: true
                            text: qsTr("Preparing faster search… %1%").arg(Math.floor(controller.indexProgress * 100))
                            color: Theme.textOnSurfaceVariant
                        }
                        ProgressBar {
                            id: indexBar
                            Layout.fillWidth: true
                            from: 0
                            to: 1
                            value: controller.indexProgress
                            Accessible.name: qsTr("Preparing faster search")
                            background: Rectangle {
                                implicitHeight: 4
                                radius: 2
                                color: Theme.surfaceContainerHighest
                            }
                            contentItem: Item {
                                implicitHeight: 4
                                Rectangle {
                                    // Fills from the reading direction's start.
                                    width: indexBar.position * parent.width
                                    x: indexBar.mirrored ? parent.width - width : 0
                                    height: parent.height
                                    radius: 2
                                    color: Theme.primary
                                }
                            }
                        }
                    }
                }

                EmptyStateMessage {
                    objectName: "searchPrompt"
                    anchors.fill: parent
                    visible: controller.state === "prompt"
                    iconName: "search"
                    title: qsTr("Search your categories and links")
                }

                RecentSearchesView {
                    id: recentView
                    objectName: "recentSearches"
                    anchors.fill: parent
                    visible: controller.state === "recent"
                    entries: controller.recentSearches
                    onChosen: text => {
                        controller.chooseRecent(text)
                        queryField.forceActiveFocus()
                    }
                    onRemoved: text => controller.removeRecent(text)
                    onClearRequested: {
                        controller.clearRecent()
                        queryField.forceActiveFocus()
                    }
                    onLeftAtTop: queryField.forceActiveFocus()
                }

                BusyIndicator {
                    objectName: "searchLoading"
                    anchors.centerIn: parent
                    visible: controller.state === "loading"
                    running: visible
                    Accessible.name: qsTr("Searching")
                }

                EmptyStateMessage {
                    objectName: "searchError"
                    anchors.fill: parent
                    visible: controller.state === "failed"
                    iconName: "error_outline"
                    title: qsTr("Something went wrong")
                }

                EmptyStateMessage {
                    objectName: "searchNoResults"
                    anchors.fill: parent
                    visible: controller.state === "noResults"
                    iconName: "search_off"
                    title: qsTr("No results for “%1”").arg(controller.committedQuery)
                }

                Item {
                    id: results
                    objectName: "searchResults"
                    anchors.fill: parent
                    visible: controller.state === "results"

                    SearchResultsToolbar {
                        id: toolbar
                        objectName: "searchResultsToolbar"
                        controller: controller
                        x: root.sidePadding
                        y: 16
                        width: Math.max(0, parent.width - 2 * root.sidePadding)
                        onLeftAtBottom: root.enterResults()
                    }

                    EmptyStateMessage {
                        objectName: "searchNothingShown"
                        anchors.top: toolbar.bottom
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        visible: controller.nothingShown
                        iconName: "search_off"
                        title: qsTr("No results for “%1”").arg(controller.noResultsTerm)
                    }

                    ListView {
                        id: resultList
                        objectName: "searchResultList"
                        anchors.top: toolbar.bottom
                        anchors.topMargin: 8
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        visible: !controller.nothingShown
                        model: controller.rows
                        clip: true
                        currentIndex: -1
                        // The row Tab enters the list at (the one focused last); see ListArrowKeys.
                        property int keyboardRow: -1
                        keyNavigationEnabled: false
                        // Scrolls also when the rows fit.
                        boundsBehavior: Flickable.DragOverBounds
                        ScrollBar.vertical: AppScrollBar { }
                        Accessible.role: Accessible.List
                        Accessible.name: qsTr("Search results")
                        readonly property real rowWidth: Math.max(0, width - 2 * root.sidePadding)
                        readonly property var terms: controller.highlightTerms

                        // New results leave no row current; the rest of a large
                        // answer arriving below its first rows keeps the place.
                        Connections {
                            target: controller.rows
                            function onModelReset() { resultList.currentIndex = -1 }
                        }

                        delegate: Item {
                            id: row
                            required property int index
                            required property string kind
                            required property string recordId
                            required property string position
                            required property var link
                            required property var category
                            required property bool countsKnown
                            required property int links
                            required property int subs
                            objectName: "resultRow_" + kind
                            x: root.sidePadding
                            width: resultList.rowWidth
                            height: body_.item ? body_.item.implicitHeight : 0
                            readonly property bool current: ListView.isCurrentItem && resultList.activeFocus

                            Loader {
                                id: body_
                                width: parent.width
                                sourceComponent: row.kind === "link" ? linkRow
                                                 : row.kind === "category" ? categoryRow : headerRow
                            }
                            Component {
                                id: headerRow
                                SectionHeader {
                                    objectName: row.kind === "categoriesHeader" ? "categoriesHeader" : "linksHeader"
                                    title: row.kind === "categoriesHeader" ? qsTr("Categories") : qsTr("Links")
                                    topPadding: row.index === 0 ? 8 : 24
                                }
                            }
                            Component {
                                id: categoryRow
                                ContentGroupRow {
                                    position: row.position
                                    implicitHeight: tile.implicitHeight
                                    implicitWidth: tile.implicitWidth
                                    CategoryTile {
                                        id: tile
                                        width: parent.width
                                        height: implicitHeight
                                        category: row.category
                                        countsKnown: row.countsKnown
                                        links: row.links
                                        subs: row.subs
                                        highlightTerms: resultList.terms
                                        tapAction: c => root.openCategory(c)
                                    }
                                }
                            }
                            Component {
                                id: linkRow
                                LinkTile {
                                    link: row.link
                                    position: row.position
                                    selectionScope: root.scopeKey
                                    highlightTerms: resultList.terms
                                    tapAction: l => root.openLink(l)
                                }
                            }
                            FocusRing {
                                keyboardFocus: row.current && row.kind !== "categoriesHeader" && row.kind !== "linksHeader"
                                cornerRadius: row.position === "middle" ? 4 : 20
                            }
                        }
                        footer: Item { width: resultList.width; height: 24 }

                        Keys.onDownPressed: event => {
                            const from = currentItem
                            const next = controller.rows.nextSelectable(currentIndex, 1)
                            if (next >= 0) {
                                currentIndex = next
                                positionViewAtIndex(next, ListView.Contain)
                                if (event.modifiers & Qt.ShiftModifier)
                                    root.extendSelection(from, currentItem)
                            }
                        }
                        Keys.onUpPressed: event => {
                            const from = currentItem
                            const previous = controller.rows.nextSelectable(currentIndex, -1)
                            if (previous < 0) {
                                currentIndex = -1
                                toolbar.refineField.forceActiveFocus()
                            } else {
                                currentIndex = previous
                                positionViewAtIndex(previous, ListView.Contain)
                                if (event.modifiers & Qt.ShiftModifier)
                                    root.extendSelection(from, currentItem)
                            }
                        }
                        Keys.onReturnPressed: root.openCurrent()
                        Keys.onEnterPressed: root.openCurrent()
                    }
                }
            }
        }
    }
}

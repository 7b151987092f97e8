import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillbox

// Every favourite link, sorted and grouped as the "favorites" view says,
// with a search field that filters them as the user types and the multiple
// selection of links (Ctrl+A takes all favourites, whatever the filter
// shows). Escape or the back button leaves; with a selection, Escape and
// Back end the selection first. The typed text goes with the screen.
Rectangle {
    id: root
    objectName: "favoritesScreen"
    color: Theme.groupedCanvas
    LayoutMirroring.enabled: UiLanguage.rightToLeft
    LayoutMirroring.childrenInherit: true

    readonly property string scopeKey: "favorites"
    readonly property SelectionController selection: BulkActions.ready ? BulkActions.selection(scopeKey) : null
    readonly property bool selecting: selection !== null && selection.active
    // "loading", "failed", "empty" (no favourites at all) or "list".
    readonly property string phase: favorites.failed ? "failed"
                                   : favorites.loading ? "loading"
                                   : favorites.totalLinkCount === 0 ? "empty" : "list"
    property alias model: favorites
    property alias list: list

    FavoriteRowsModel {
        id: favorites
        objectName: "favoriteRows"
        query: list.query
    }

    function leave() {
        Navigation.pop()
    }

    // Reached only when neither the search field nor the selection used the
    // key: a field with text clears it, a selection ends first.
    Keys.onEscapePressed: leave()

    SelectionShortcuts {
        anchors.fill: parent
        scopeKey: root.scopeKey
        selectableIds: favorites.allIds
        selectAllKind: "link"
        screen: root

        SelectionPopScope {
            anchors.fill: parent
            scopeKey: root.scopeKey

            ScreenTitleBar {
                id: titleBar
                objectName: "favoritesTitleBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                title: qsTr("Favorites")
                titleObjectName: "favoritesTitle"
                scrolled: list.visible && list.contentY > list.originY
                // The selection's bar takes the place of Back, title and actions.
                covered: root.selecting
                onBack: root.leave()
                ViewOptionsButton {
                    id: viewOptions
                    objectName: "favoritesViewOptions"
                    viewKey: root.scopeKey
                    allowGrouping: true
                }
            }
            SelectionAppBar {
                visible: root.selecting
                anchors.fill: titleBar
                z: 3
                scopeKey: root.scopeKey
                selectAllIds: favorites.allIds
            }

            Item {
                id: body
                anchors.top: titleBar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom

                BusyIndicator {
                    objectName: "favoritesLoading"
                    anchors.centerIn: parent
                    visible: root.phase === "loading"
                    running: visible
                }
                EmptyStateMessage {
                    objectName: "favoritesError"
                    anchors.fill: parent
                    visible: root.phase === "failed"
                    iconName: "error_outline"
                    title: qsTr("Something went wrong")
                }
                EmptyStateMessage {
                    objectName: "favoritesEmpty"
                    anchors.fill: parent
                    visible: root.phase === "empty"
                    iconName: "star_border"
                    title: qsTr("No favorites yet")
                    message: qsTr("Tap the star on any link to add it here.")
                }

                // The search field stays in place above the rows: the list
                // scrolls below it.
                Item {
                    id: searchBar
                    objectName: "favoritesSearchBar"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: searchField.implicitHeight + 8 + 16
                    visible: root.phase === "list"
                    AppSearchField {
                        id: searchField
                        objectName: "favoritesSearch"
                        x: list.sidePadding
                        y: 8
                        width: list.rowWidth
                        hint: qsTr("Search favorites")
                        text: list.query
                        onTextChanged: list.query = text
                    }
                }
                EmptyStateMessage {
                    objectName: "favoritesNoResults"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: searchBar.bottom
                    anchors.topMargin: 32
                    visible: root.phase === "list" && list.noResults
                    iconName: "search_off"
                    title: qsTr("No results for “%1”").arg(list.trimmedQuery)
                }

                GroupedLinkList {
                    id: list
                    objectName: "favoritesList"
                    // The typed filter; it lives as long as the screen.
                    property string query: ""
                    readonly property string trimmedQuery: query.trim()
                    readonly property bool noResults: favorites.linkCount === 0 && trimmedQuery !== ""
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: searchBar.bottom
                    anchors.bottom: parent.bottom
                    visible: root.phase === "list"
                    rowsModel: favorites
                    selectionScope: root.scopeKey
                    highlightTerms: [trimmedQuery]
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("Favorites")
                    footer: Item { width: list.width; height: 24 }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillbox

// One usage list in full: the links opened last, the links opened most, or
// the categories opened last, live. Tapping a link opens it (and counts the
// opening); tapping a category goes to its screen in place of this one.
// A list of links takes the multiple selection of links (Ctrl+A takes every
// link shown). Escape or the back button leaves; with a selection, Escape
// and Back end the selection first.
Rectangle {
    id: root
    objectName: "usageListScreen"
    // The route's slug; one that names no list shows the recently opened links.
    property string slug
    color: Theme.groupedCanvas
    focus: true
    // Each list has a selection of its own.
    readonly property string scopeKey: "usage:" + usage.listSlug
    readonly property SelectionController selection:
        BulkActions.ready && usage.holdsLinks ? BulkActions.selection(scopeKey) : null
    readonly property bool selecting: selection !== null && selection.active
    LayoutMirroring.enabled: UiLanguage.rightToLeft
    LayoutMirroring.childrenInherit: true

    property alias model: usage
    property alias list: list
    readonly property bool expanded: Theme.isExpandedLayout(Window.width > 0 ? Window.width : width)
    readonly property real sidePadding: UiRules.sidePadding(width, expanded)
    readonly property string title: (UiLanguage.language, usage.listSlug, usage.title())

    UsageListScreenModel {
        id: usage
        objectName: "usageListModel"
        slug: root.slug
    }

    function leave() {
        Navigation.pop()
    }
    // A category opened from here replaces the list.
    function openCategory(category) {
        Navigation.goNamed("category", { id: category.id })
    }

    Keys.onEscapePressed: leave()

    SelectionShortcuts {
        anchors.fill: parent
        scopeKey: root.selection ? root.scopeKey : ""
        selectableIds: usage.linkIds
        selectAllKind: usage.holdsLinks ? "link" : ""
        screen: root

        SelectionPopScope {
            anchors.fill: parent
            scopeKey: root.selection ? root.scopeKey : ""

            ScreenTitleBar {
                id: titleBar
                objectName: "usageListTitleBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                title: root.title
                titleObjectName: "usageListTitle"
                scrolled: list.visible && list.contentY > list.originY
                // The selection's bar takes the place of Back and title.
                covered: root.selecting
                onBack: root.leave()
            }
            SelectionAppBar {
                visible: root.selecting
                anchors.fill: titleBar
                z: 3
                scopeKey: root.scopeKey
                selectAllIds: usage.linkIds
            }

            Item {
                id: body
                anchors.top: titleBar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom

                BusyIndicator {
                    objectName: "usageListLoading"
                    anchors.centerIn: parent
                    visible: usage.loading
                    running: visible
                }
                EmptyStateMessage {
                    objectName: "usageListEmpty"
                    anchors.fill: parent
                    visible: !usage.loading && usage.count === 0
                    iconName: "history"
                    title: qsTr("Nothing to show yet")
                }

                ListView {
                    id: list
                    objectName: "usageList"
                    anchors.fill: parent
                    visible: !usage.loading && usage.count > 0
                    model: usage
                    clip: true
                    currentIndex: -1
                    // The row Tab enters the list at (the one focused last); see ListArrowKeys.
                    property int keyboardRow: -1
                    keyNavigationEnabled: false
                    // Short lists scroll too (and bounce back).
                    boundsBehavior: Flickable.DragAndOvershootBounds
                    topMargin: 8
                    bottomMargin: 24
                    ScrollBar.vertical: AppScrollBar { }
                    Accessible.role: Accessible.List
                    Accessible.name: root.title
                    readonly property real rowWidth: Math.max(0, width - 2 * root.sidePadding)

                    delegate: Item {
                        id: row
                        required property string recordId
                        required property string kind
                        required property var link
                        required property var category
                        required property bool countsKnown
                        required property int links
                        required property int subs
                        required property string position
                        objectName: "usageRow_" + recordId
                        x: root.sidePadding
                        width: list.rowWidth
                        height: loader.item ? loader.item.implicitHeight : 0

                        Loader {
                            id: loader
                            width: parent.width
                            sourceComponent: row.kind === "category" ? categoryRow : linkRow
                        }
                        Component {
                            id: linkRow
                            LinkTile {
                                link: row.link
                                position: row.position
                            }
                        }
                        Component {
                            id: categoryRow
                            ContentGroupRow {
                                position: row.position
                                implicitHeight: tile.implicitHeight
                                CategoryTile {
                                    id: tile
                                    width: parent.width
                                    height: parent.height
                                    category: row.category
                                    countsKnown: row.countsKnown
                                    links: row.links
                                    subs: row.subs
                                    tapAction: category => root.openCategory(category)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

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
                color: flick.contentY > 0 ? Theme.surfaceContainer : Theme.groupedCanvas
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

            Flickable {
                id: flick
                objectName: "homeFlick"
                anchors.top: topBar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                contentHeight: column.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: AppScrollBar { }

                ContentColumn {
                    id: column
                    width: flick.width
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
                                ? Math.max(item ? item.implicitHeight : 0, flick.height - searchPill.height - 24 - 88) : 0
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

                        CategoryList {
                            objectName: "homeList"
                            visible: !root.welcomeDue && categories.count > 0
                            model: categories
                            selectionScope: "home"
                            Layout.fillWidth: true
                            // The search pill and heading step aside while selecting.
                            Layout.topMargin: root.selecting ? 16 : 0
                        }

                        // Room for the last row to scroll clear of the floating button.
                        Item { Layout.preferredHeight: 88; Layout.fillWidth: true }
                    }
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

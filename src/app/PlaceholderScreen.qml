import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// Stands in for a screen that a later version brings; it names the screen
// and says so. Full-window screens get a Back button.
Rectangle {
    id: root
    property string routeName
    property var routeParams: ({})
    readonly property Router router: AppHost.router
    readonly property bool inShell: routeName === "home" || routeName === "category" || routeName === "dashboard"
    color: Theme.groupedCanvas

    function titleFor(name) {
        switch (name) {
        case "home": return qsTr("Home")
        case "category": return qsTr("Category")
        case "dashboard": return qsTr("Dashboard")
        case "capture": return qsTr("Save link")
        case "lock": return qsTr("Quillbox is locked")
        case "categoryForm": return qsTr("Category")
        case "linkForm": return qsTr("Link")
        case "search": return qsTr("Search")
        case "favorites": return qsTr("Favorites")
        case "trash": return qsTr("Trash")
        case "duplicates": return qsTr("Duplicate links")
        case "usageList": return qsTr("Recently opened")
        }
        return name
    }
    function iconFor(name) {
        switch (name) {
        case "home": case "category": return "folder"
        case "dashboard": return "dashboard"
        case "search": return "search"
        case "favorites": return "favorite_border"
        case "trash": return "delete_outline"
        case "duplicates": return "content_copy"
        case "lock": return "lock"
        case "capture": return "add_link"
        }
        return "construction"
    }

    ContentColumn {
        id: column
        anchors.fill: parent
        ColumnLayout {
            width: parent.width
            spacing: 16
            RowLayout {
                spacing: 4
                Layout.fillWidth: true
                Layout.topMargin: 16
                RowIconButton {
                    objectName: "backButton"
                    visible: root.router && (root.router.location, root.router.canPop())
                    iconName: "arrow_back"
                    mirrorIconInRtl: true
                    // Qt's own wording for Back, from Qt's catalog.
                    readonly property string qtContext: "QShortcut"
                    tooltip: AppHost.language.length >= 0 ? qsTranslate(qtContext, "Back") : ""
                    onClicked: root.router.pop()
                }
                PageHeading {
                    title: root.titleFor(root.routeName)
                    Layout.fillWidth: true
                    RowIconButton {
                        visible: root.inShell
                        iconName: "search"
                        tooltip: qsTr("Search")
                        onClicked: root.router.pushNamed("search")
                    }
                    ViewOptionsButton {
                        visible: root.routeName === "home" || root.routeName === "category"
                        viewKey: root.routeName === "home" ? "home" : "category:" + (root.routeParams.id || "")
                        allowGrouping: root.routeName === "category"
                    }
                }
            }
            EmptyStateMessage {
                iconName: root.iconFor(root.routeName)
                title: root.titleFor(root.routeName)
                message: qsTr("This screen arrives in a later version of Quillbox.")
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight + 48
            }
        }
    }
}

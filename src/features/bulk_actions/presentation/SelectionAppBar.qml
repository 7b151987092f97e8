import QtQuick
import QtQuick.Layouts
import Quillbox

// Takes the place of a screen's title bar while its scope has a selection:
// a way out, how many are selected, and the actions on all of them.
//
// scopeKey: the selection's scope ("home", "category:{id}", "favorites")
// selectAllIds: what "Select all" selects (empty: no "Select all")
//
// It lies inside the screen's SelectionShortcuts, whose flows it runs.
Rectangle {
    id: bar
    property string scopeKey
    property var selectAllIds: []
    readonly property var flows: BulkActions.flowsFor(bar)
    readonly property SelectionController selection: BulkActions.ready ? BulkActions.selection(scopeKey) : null
    readonly property string kind: selection ? selection.kind : ""

    objectName: "selectionAppBar"
    color: Theme.secondaryContainer
    LayoutMirroring.enabled: UiLanguage.rightToLeft
    LayoutMirroring.childrenInherit: true
    Accessible.role: Accessible.ToolBar
    Accessible.name: title.text

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4
        RowIconButton {
            objectName: "selectionCancel"
            iconName: "close"
            tooltip: UiLanguage.language, BulkActions.cancelLabel()
            iconColor: Theme.textOnSecondaryContainer
            onClicked: if (bar.selection) bar.selection.clear()
        }
        AppText {
            id: title
            objectName: "selectionTitle"
            text: bar.selection ? (UiLanguage.language, BulkActions.selectedTitle(bar.selection.count)) : ""
            textStyle: Theme.titleLarge
            color: Theme.textOnSecondaryContainer
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.leftMargin: 4
        }
        RowIconButton {
            objectName: "selectionSelectAll"
            visible: bar.kind !== "" && bar.selectAllIds && bar.selectAllIds.length > 0
            iconName: "select_all"
            tooltip: UiLanguage.language, BulkActions.selectAllLabel()
            iconColor: Theme.textOnSecondaryContainer
            onClicked: if (bar.flows) bar.flows.selectAll(bar.scopeKey, bar.selectAllIds)
        }
        RowIconButton {
            objectName: "selectionFavorite"
            visible: bar.kind === "link"
            iconName: "star"
            iconFilled: true
            tooltip: UiLanguage.language, BulkActions.addToFavoritesLabel()
            iconColor: Theme.textOnSecondaryContainer
            onClicked: if (bar.flows) bar.flows.setFavorite(bar.scopeKey, true)
        }
        RowIconButton {
            objectName: "selectionUnfavorite"
            visible: bar.kind === "link"
            iconName: "star_border"
            tooltip: UiLanguage.language, BulkActions.removeFromFavoritesLabel()
            iconColor: Theme.textOnSecondaryContainer
            onClicked: if (bar.flows) bar.flows.setFavorite(bar.scopeKey, false)
        }
        RowIconButton {
            objectName: "selectionMove"
            iconName: "drive_file_move"
            mirrorIconInRtl: true
            tooltip: UiLanguage.language, BulkActions.moveLabel()
            iconColor: Theme.textOnSecondaryContainer
            onClicked: if (bar.flows) bar.flows.move(bar.scopeKey)
        }
        RowIconButton {
            objectName: "selectionDelete"
            iconName: "delete_outline"
            tooltip: UiLanguage.language, BulkActions.deleteLabel()
            iconColor: Theme.error
            onClicked: if (bar.flows) bar.flows.remove(bar.scopeKey)
        }
    }
}

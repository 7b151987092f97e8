pragma Singleton
import QtQuick
import QtQuick.Window
import Quillbox

// The move and delete flows of a category, started from its menus. Where to
// move is asked through the category picker; the answers go to the category
// service through CategoryActions.
QtObject {
    id: flows
    // The delete dialog on screen, if any (tests answer it).
    property var deleteDialog: null

    // category: a map with at least id and name.
    function moveCategory(category) {
        const id = category.id
        CategoryPicker.show({
            title: qsTr("Move to…"),
            confirmLabel: qsTr("Move here"),
            allowTopLevel: true,
            excludeSubtreesOf: [id],
            blockedIds: []
        }, function(result) {
            if (!result)
                return
            CategoryActions.move(id, result.topLevel ? "" : result.categoryId)
        })
    }

    // host: any item of the window the dialog belongs to.
    function deleteCategory(category, host) {
        const id = category.id
        const name = category.name || ""
        const window = host ? host.Window.window : null
        CategoryActions.deletionImpact(id, function(impact) {
            if (!impact)
                return
            if (impact.subs === 0 && impact.links === 0) {
                AppMessages.showConfirmDialog(qsTr("Delete category?"),
                                              qsTr("\"%1\" will be moved to Trash.").arg(name),
                                              qsTr("Delete"), function(yes) {
                    if (yes)
                        CategoryActions.deleteToTrash(id)
                })
                return
            }
            if (!window)
                return
            if (!dialogComponent)
                dialogComponent = Qt.createComponent("CategoryDeleteDialog.qml")
            const dialog = dialogComponent.createObject(window.contentItem, {
                message: CategoryActions.impactMessage(name, impact.subs, impact.links)
            })
            flows.deleteDialog = dialog
            dialog.answer.connect(function(choice) {
                if (flows.deleteDialog === dialog)
                    flows.deleteDialog = null
                if (choice === "deleteEverything")
                    CategoryActions.deleteToTrash(id)
                else if (choice === "moveContents")
                    flows.moveContentsThenDelete(id)
            })
            dialog.open()
        })
    }

    function moveContentsThenDelete(id) {
        CategoryPicker.show({
            title: qsTr("Move contents to…"),
            confirmLabel: qsTr("Move here"),
            allowTopLevel: false,
            excludeSubtreesOf: [id],
            blockedIds: []
        }, function(result) {
            if (!result || result.topLevel || !result.categoryId)
                return
            CategoryActions.moveContentsThenDelete(id, result.categoryId)
        })
    }

    // Made on first use: a singleton that names the dialog's type directly
    // would depend on the module it is part of.
    property Component dialogComponent: null
}

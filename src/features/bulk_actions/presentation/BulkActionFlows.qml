import QtQuick
import Quillbox

// The bulk actions of a scope's selection as the user runs them: where to
// move is asked through the category picker, a delete is confirmed first,
// and BulkActions does the work. Every flow acts on the selection as it is
// when the flow starts. One per screen, held by its SelectionShortcuts (rows
// and the selection bar find it with BulkActions.flowsFor).
QtObject {
    // The screen whose results these are: a result message shows only
    // while it is still shown.
    property Item screen: null

    function snapshot(scopeKey) {
        const selection = BulkActions.selection(scopeKey)
        if (!selection || !selection.active)
            return null
        return { kind: selection.kind, ids: selection.ids.slice() }
    }

    function selectAll(scopeKey, ids) {
        const selection = BulkActions.selection(scopeKey)
        if (!selection || !selection.active || !ids || ids.length === 0)
            return
        if (selection.kind === "link")
            selection.selectAllLinks(ids)
        else
            selection.selectAllCategories(ids)
    }

    function move(scopeKey) {
        const current = snapshot(scopeKey)
        if (!current)
            return
        const categories = current.kind === "category"
        CategoryPicker.show({
            title: BulkActions.moveTitle(current.kind, current.ids.length),
            confirmLabel: BulkActions.moveHereLabel(),
            allowTopLevel: categories,
            // Categories cannot go into themselves or below themselves.
            excludeSubtreesOf: categories ? current.ids : [],
            blockedIds: [],
            // On a category's screen the picker opens there.
            startAt: scopeKey.startsWith("category:") ? scopeKey.substring(9) : ""
        }, function(result) {
            if (!result)
                return
            BulkActions.moveTo(scopeKey, current.kind, current.ids, result.topLevel ? "" : result.categoryId,
                               result.topLevel === true, screen, result.topLevel ? "" : (result.name || ""))
        })
    }

    function setFavorite(scopeKey, favorite) {
        const current = snapshot(scopeKey)
        if (!current || current.kind !== "link")
            return
        BulkActions.setFavorite(scopeKey, current.ids, favorite, screen)
    }

    function remove(scopeKey) {
        const current = snapshot(scopeKey)
        if (!current)
            return
        const title = BulkActions.deleteTitle(current.kind, current.ids.length)
        const confirmed = function(yes) {
            if (yes)
                BulkActions.moveToTrash(scopeKey, current.kind, current.ids, screen)
        }
        if (current.kind === "link") {
            AppMessages.showConfirmDialog(title, BulkActions.movedToTrashNotice(), BulkActions.deleteLabel(),
                                          confirmed)
            return
        }
        BulkActions.deletionImpact(current.ids, function(impact) {
            if (!impact)
                return
            AppMessages.showConfirmDialog(title,
                                          BulkActions.deleteCategoriesMessage(impact.subcategories, impact.links),
                                          BulkActions.deleteLabel(), confirmed)
        })
    }

    // The row menu of a selected row: the bar's actions for the whole selection.
    function menuItems(kind) {
        const items = []
        if (kind === "link") {
            items.push({ id: "favorite", label: BulkActions.addToFavoritesLabel(), icon: "star", bulk: true })
            items.push({ id: "unfavorite", label: BulkActions.removeFromFavoritesLabel(), icon: "star_border",
                         bulk: true })
        }
        items.push({ id: "move", label: BulkActions.moveLabel(), icon: "drive_file_move", bulk: true })
        items.push({ id: "delete", label: BulkActions.deleteLabel(), icon: "delete_outline", destructive: true,
                     bulk: true })
        return items
    }
    function runMenuItem(scopeKey, item) {
        switch (item.id) {
        case "favorite": setFavorite(scopeKey, true); break
        case "unfavorite": setFavorite(scopeKey, false); break
        case "move": move(scopeKey); break
        case "delete": remove(scopeKey); break
        }
    }
}

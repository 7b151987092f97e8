pragma Singleton
import QtQuick

// Asks the window's category picker for a place. Every question of the app
// that wants a category goes through here, so the picker looks and behaves
// the same everywhere.
//
// options:
//   title         text shown at the top
//   confirmLabel  text of the filled confirm button
//   allowTopLevel whether "Top level" itself may be answered
//   excludeSubtreesOf  ids whose categories (and all their descendants) are
//                 not offered; empty offers every live category
//   blockedIds    ids offered for walking through but not choosable
//   startAt       the category to open at (where the item is now); the top
//                 level when empty or not offered
//   startNote     said at startAt when it is blocked ("already here")
// answer(result): result is undefined when the picker was dismissed, else
//   { topLevel: true } or { topLevel: false, categoryId: "<id>", name }.
QtObject {
    signal requested(var options, var answer)

    function show(options, answer) {
        requested(options || ({}), answer)
    }
}

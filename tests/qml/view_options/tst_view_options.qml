import QtQuick
import QtTest
import Quillbox

// The view-options control over the real view preferences: choices made in
// the panel are stored through the controller, the panel shows them again
// when reopened and follows changes made elsewhere while open. Also the
// window's messages: one snackbar at a time, its "Undo" action, and Escape
// on the confirmation dialog.
Item {
    id: top
    width: 1000
    height: 700

    AppRoot {
        id: app
        anchors.fill: parent
    }

    ViewOptionsButton {
        id: button
        objectName: "testViewOptions"
        viewKey: "category:view-options-test"
        allowGrouping: true
        x: 300
        y: 12
    }

    TestCase {
        name: "ViewOptions"
        when: windowShown

        readonly property var prefs: AppHost.viewPreferences

        // Items of a panel (and its choice controls) found by what they say.
        function itemLabelled(item, label) {
            if (!item)
                return null
            const says = item.label !== undefined ? item.label : (item.modelData ? item.modelData.label : undefined)
            if (says === label && item.clicked !== undefined && item.visible)
                return item
            const kids = item.children
            for (let i = 0; i < kids.length; ++i) {
                const found = itemLabelled(kids[i], label)
                if (found)
                    return found
            }
            return null
        }
        function openPanel(popupName) {
            mouseClick(button)
            const popup = findChild(button, popupName)
            verify(popup, popupName)
            tryCompare(popup, "opened", true)
            tryVerify(() => popup.contentItem.item !== null)
            return popup
        }
        function choose(panel, label) {
            const target = itemLabelled(panel, label)
            verify(target, "no control labelled " + label)
            let fired = 0
            const count = () => fired++
            target.clicked.connect(count)
            mouseClick(target)
            target.clicked.disconnect(count)
            compare(fired, 1, "the click reached " + label)
        }

        function initTestCase() {
            tryCompare(AppHost.router, "location", "/home", 5000)
            tryCompare(prefs, "loading", false)
        }

        function cleanup() {
            for (const name of ["viewOptionsPopover", "viewOptionsSheet"]) {
                const popup = findChild(button, name)
                if (popup && popup.visible)
                    popup.close()
            }
            AppMessages.hideSnackbar()
            top.width = 1000
            button.viewKey = "category:view-options-test"
        }

        function test_choicesAreStoredAndShownAgain() {
            const key = button.viewKey
            let popover = openPanel("viewOptionsPopover")
            verify(button.selected, "the button is marked while its popover is open")
            let panel = popover.contentItem.item
            compare(panel.presentation, "popover")
            compare(panel.field, "name")
            verify(itemLabelled(panel, "A to Z"), "name sorts are labelled A to Z")

            choose(panel, "Date created")
            tryVerify(() => prefs.sortFieldOf(key) === "dateCreated")
            // The direction labels follow the field; the panel stays open.
            tryVerify(() => itemLabelled(panel, "Newest first") !== null)
            verify(popover.visible)
            choose(panel, "Newest first")
            tryVerify(() => !prefs.isAscending(key))
            // Choosing the direction kept the field.
            compare(prefs.storedText(key, "sort"), "created:desc")

            choose(panel, "Website")
            tryVerify(() => prefs.groupingOf(key) === "host")
            compare(prefs.storedText(key, "grouping"), "host")

            popover.close()
            tryCompare(popover, "visible", false)
            verify(!button.selected, "closing the popover unmarks the button")

            popover = openPanel("viewOptionsPopover")
            panel = popover.contentItem.item
            compare(panel.field, "dateCreated")
            compare(panel.ascending, false)
            compare(panel.grouping, "host")
            const createdRow = itemLabelled(panel, "Date created")
            verify(createdRow.selected)
            verify(!itemLabelled(panel, "Name").selected)
            // The field current when the panel opened has the keyboard focus.
            tryVerify(() => createdRow.activeFocus)

            // Another screen changing the same view: the open panel follows.
            prefs.chooseGrouping(key, "none")
            tryCompare(panel, "grouping", "none")
            compare(prefs.storedText(key, "grouping"), "")
            prefs.chooseSortField(key, "name")
            tryCompare(panel, "field", "name")
            verify(itemLabelled(panel, "Z to A"), "the labels switch back for name")
            compare(prefs.storedText(key, "sort"), "name:desc")
        }

        function test_narrowWindowUsesTheSheet() {
            const key = "favorites"
            button.viewKey = key
            top.width = 500
            tryCompare(button, "expanded", false)
            const sheet = openPanel("viewOptionsSheet")
            const panel = sheet.contentItem.item
            compare(panel.presentation, "sheet")
            choose(panel, "Last opened")
            tryVerify(() => prefs.sortFieldOf(key) === "dateOpened")
            choose(panel, "Oldest first")
            tryVerify(() => prefs.storedText(key, "sort") === "opened:asc")
            // Back to the library default: no entry is kept for the view.
            choose(panel, "Name")
            tryVerify(() => prefs.storedText(key, "sort") === "")
            compare(prefs.sortFieldOf(key), "name")
            compare(prefs.isAscending(key), true)
        }

        function test_oneSnackbarAtATime() {
            let firstUndone = 0
            AppMessages.showAppSnackBar("First message", { actionLabel: "Undo", onAction: () => firstUndone++ })
            const bar = findChild(app, "snackbar")
            tryCompare(bar, "visible", true)
            compare(findChild(app, "snackbarText").text, "First message")
            AppMessages.showAppSnackBar("Second message")
            compare(findChild(app, "snackbarText").text, "Second message")
            verify(bar.visible)
            // The first one is gone with its action.
            verify(!findChild(app, "snackbarAction").visible)
            AppMessages.triggerSnackbarAction()
            compare(firstUndone, 0)
        }

        function test_undoRunsTheActionAndCloses() {
            let undone = 0
            AppMessages.showAppSnackBar("Link moved to Trash", { tone: "success", actionLabel: "Undo",
                                                                 onAction: () => undone++ })
            const bar = findChild(app, "snackbar")
            const action = findChild(app, "snackbarAction")
            tryCompare(action, "visible", true)
            compare(action.text, "Undo")
            mouseClick(action)
            compare(undone, 1)
            tryCompare(bar, "visible", false)
        }

        function test_confirmDialogAnswers() {
            const answers = []
            AppMessages.showConfirmDialog("Delete category?", "Its links go to the Trash.", "Delete",
                                          yes => answers.push(yes))
            const dialog = findChild(app, "confirmDialog")
            tryCompare(dialog, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(answers, [false])

            AppMessages.showConfirmDialog("Delete category?", "Its links go to the Trash.", "Delete",
                                          yes => answers.push(yes))
            tryCompare(dialog, "opened", true)
            mouseClick(findChild(app, "confirmAccept"))
            tryCompare(dialog, "visible", false)
            compare(answers, [false, true])
        }
    }
}

import QtQuick
import QtTest
import Quillbox
import QuillboxTest

// The home and category screens as the program shows them, over the real
// services: the sorted top level and its empty state, a category's opening,
// its filter and its vanishing, and the delete flows with undo.
Item {
    id: top
    width: 1000
    height: 700

    AppRoot {
        id: app
        anchors.fill: parent
    }

    SignalSpy {
        id: confirmSpy
        target: AppMessages
        signalName: "confirmRequested"
    }

    TestCase {
        name: "Browse"
        when: windowShown

        readonly property var router: AppHost.router

        function findByName(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const kids = item.children
            for (let i = 0; i < kids.length; ++i) {
                const found = findByName(kids[i], name)
                if (found)
                    return found
            }
            return null
        }
        function topScreen() {
            const stack = findByName(app, "branch0")
            let last = null
            for (let i = 0; i < stack.children.length; ++i) {
                const c = stack.children[i]
                if (c.item && c.visible)
                    last = c.item
            }
            return last ? last.item : null
        }
        function home() { return findByName(app, "homeScreen") }
        function openCategory(id) {
            router.pushNamed("category", { id: id })
            tryVerify(() => topScreen() && topScreen().objectName === "categoryScreen")
            return topScreen()
        }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }

        function init() {
            // A binding loop on these screens draws them from stale values.
            failOnWarning(/Binding loop detected/)
            TestLibrary.clear()
            CategoryActions.dismissWelcome()
            AppMessages.hideSnackbar()
            router.selectBranch(0)
            router.selectBranch(0)
            compare(router.location, "/home")
            confirmSpy.clear()
            TestLibrary.settle()
        }

        function test_homeListsTopLevelSorted() {
            const banana = TestLibrary.createCategory("banana")
            const apple = TestLibrary.createCategory("Apple")
            const cherry = TestLibrary.createCategory("cherry")
            TestLibrary.createCategory("child of apple", apple)
            TestLibrary.createLink(apple, "A link", "https://a.example")
            const model = home().categoriesModel
            tryCompare(model, "allIds", [apple, banana, cherry])
            tryVerify(() => findByName(home(), "categoryTile_" + apple) !== null)
            const appleTile = findByName(home(), "categoryTile_" + apple)
            tryCompare(findByName(appleTile, "categoryCounts"), "text", "1 link · 1 category")
            tryCompare(findByName(findByName(home(), "categoryTile_" + cherry), "categoryCounts"), "text", "Empty")
            verify(!findByName(home(), "homeEmpty").visible)

            // A pinned category comes first; unpinning puts it back.
            CategoryActions.setPinned(cherry, true)
            tryCompare(model, "allIds", [cherry, apple, banana])
            tryVerify(() => findByName(findByName(home(), "categoryTile_" + cherry), "pinnedMark").visible)
            CategoryActions.setPinned(cherry, false)
            tryCompare(model, "allIds", [apple, banana, cherry])
        }

        // Texts computed in C++ follow a language switch on an open screen.
        function test_countsFollowTheLanguage() {
            const id = TestLibrary.createCategory("Words")
            TestLibrary.createLink(id, "A link", "https://a.example")
            tryVerify(() => findByName(home(), "categoryTile_" + id) !== null)
            const counts = findByName(findByName(home(), "categoryTile_" + id), "categoryCounts")
            tryCompare(counts, "text", "1 link")
            AppHost.localeController.setLocale("ar")
            tryCompare(AppHost, "language", "ar")
            tryVerify(() => counts.text !== "1 link", 2000, "the counts label kept its English text")
            AppHost.localeController.setLocale("en")
            tryCompare(counts, "text", "1 link")
        }

        function test_homeEmptyState() {
            const model = home().categoriesModel
            tryCompare(model, "count", 0)
            const empty = findByName(home(), "homeEmpty")
            tryVerify(() => empty.visible)
            compare(findByName(empty, "emptyTitle").text, "No categories yet")
            verify(!home().listShown)
            // The add button's tooltip names what it does.
            compare(findByName(home(), "homeAdd").tooltip, "Add a link or category")
        }

        function test_openingRegistersOnce() {
            const id = TestLibrary.createCategory("Reading")
            const screen = openCategory(id)
            tryCompare(screen.detail, "openCount", 1)
            tryCompare(findByName(screen, "categoryName"), "text", "Reading")
            TestLibrary.settle(200)
            compare(screen.detail.openCount, 1)
            verify(findByName(screen, "categoryScreenMenu").visible)
            router.pop()
        }

        function test_filterShowsNoResults() {
            const id = TestLibrary.createCategory("Work")
            TestLibrary.createCategory("Beta projects", id)
            TestLibrary.createLink(id, "Alpha docs", "https://alpha.example")
            const screen = openCategory(id)
            const contents = screen.contents
            tryVerify(() => findByName(contents, "subcategoriesHeader") && findByName(contents, "subcategoriesHeader").visible)
            tryVerify(() => findByName(contents, "linksHeader").visible)

            contents.query = "  zzz  "
            const none = findByName(contents, "categoryNoResults")
            tryVerify(() => none.visible)
            compare(findByName(none, "emptyTitle").text, "No results for “zzz”")
            verify(!findByName(contents, "subcategoriesHeader").visible)
            verify(!findByName(contents, "linksHeader").visible)

            // A match in one section hides only the other.
            contents.query = "BETA"
            tryVerify(() => !none.visible)
            verify(findByName(contents, "subcategoriesHeader").visible)
            verify(!findByName(contents, "linksHeader").visible)

            contents.query = ""
            tryVerify(() => findByName(contents, "linksHeader").visible)
            verify(findByName(contents, "subcategoriesHeader").visible)
            router.pop()
        }

        function test_deleteEmptyCategoryWithUndo() {
            const id = TestLibrary.createCategory("Old stuff")
            const model = home().categoriesModel
            tryCompare(model, "allIds", [id])
            const tile = findByName(home(), "categoryTile_" + id)
            tile.runMenu({ id: "delete" })
            tryCompare(confirmSpy, "count", 1)
            compare(confirmSpy.signalArguments[0][1], "Delete category?")
            compare(confirmSpy.signalArguments[0][2], "\"Old stuff\" will be moved to Trash.")
            compare(confirmSpy.signalArguments[0][3], "Delete")
            AppMessages.answerConfirm(confirmSpy.signalArguments[0][0], true)
            tryCompare(model, "allIds", [])
            tryCompare(AppMessages, "snackbarText", "Category moved to Trash")
            compare(AppMessages.snackbarActionLabel, "Undo")
            AppMessages.triggerSnackbarAction()
            tryCompare(model, "allIds", [id])
        }

        function test_deleteCancelledKeepsCategory() {
            const id = TestLibrary.createCategory("Keep me")
            const model = home().categoriesModel
            tryCompare(model, "allIds", [id])
            findByName(home(), "categoryTile_" + id).runMenu({ id: "delete" })
            tryCompare(confirmSpy, "count", 1)
            AppMessages.answerConfirm(confirmSpy.signalArguments[0][0], false)
            TestLibrary.settle(200)
            compare(model.allIds, [id])
            verify(!AppMessages.snackbarVisible)
        }

        function test_deleteEverythingOfACategoryWithContents() {
            const id = TestLibrary.createCategory("Projects")
            const child = TestLibrary.createCategory("Side project", id)
            const other = TestLibrary.createCategory("Zebra")
            const model = home().categoriesModel
            tryCompare(model, "allIds", [id, other])
            findByName(home(), "categoryTile_" + id).runMenu({ id: "delete" })
            tryVerify(() => CategoryFlows.deleteDialog !== null)
            const dialog = CategoryFlows.deleteDialog
            tryCompare(dialog, "opened", true)
            compare(confirmSpy.count, 0)
            compare(dialog.contentItem.text,
                    "\"Projects\" contains 1 subcategory and 0 links. What would you like to do?")
            const button = findByName(dialog.footer, "deleteEverything")
            verify(button)
            compare(findByName(dialog.footer, "deleteMoveContents").text, "Move contents…")
            mouseClick(button)
            tryCompare(model, "allIds", [other])
            tryCompare(AppMessages, "snackbarText", "Category moved to Trash")

            // The child went with it; undo brings back the deleted category
            // itself (its subcategories come back one by one from the trash).
            const screen = openCategory(child)
            tryVerify(() => findByName(screen.contents, "categoryEmpty").visible)
            compare(screen.detail.exists, false)
            router.pop()
            AppMessages.triggerSnackbarAction()
            tryCompare(model, "allIds", [id, other])
            const back = openCategory(id)
            tryCompare(back.detail, "exists", true)
            tryVerify(() => findByName(back.contents, "categoryEmpty").visible)
            router.pop()
        }

        // Return, Enter or Space on a button that sits in a row presses that
        // button only; the row under it neither opens its link nor its
        // category.
        function test_keysOnARowButtonStayWithTheButton_data() {
            const rows = []
            const buttons = [
                { row: "link", button: "copyLinkButton", effect: "copied" },
                { row: "link", button: "linkMenuButton", effect: "menu" },
                { row: "category", button: "categoryMenuButton", effect: "menu" },
            ]
            const keys = [["Return", Qt.Key_Return], ["Enter", Qt.Key_Enter], ["Space", Qt.Key_Space]]
            for (const b of buttons)
                for (const [name, key] of keys)
                    rows.push({ tag: b.button + " in a " + b.row + " row, " + name, row: b.row, button: b.button,
                                effect: b.effect, key: key })
            return rows
        }
        function test_keysOnARowButtonStayWithTheButton(data) {
            const id = TestLibrary.createCategory("Work")
            const sub = TestLibrary.createCategory("Inner", id)
            TestLibrary.createLink(id, "Docs", "https://docs.example/")
            const screen = openCategory(id)
            let row = null
            tryVerify(() => (row = findByName(screen.contents, data.row === "link" ? "linkRow" : "categoryTile_" + sub)) !== null)
            waitForRendering(row)
            const button = findByName(row, data.button)
            button.forceActiveFocus(Qt.TabFocusReason)
            compare(top.Window.activeFocusItem, button)
            TestLibrary.clearOpenedUrls()
            TestLibrary.setClipboardText("before")
            keyClick(data.key)
            if (data.effect === "copied") {
                tryVerify(() => TestLibrary.clipboardText() === "https://docs.example/", 3000, "the button copies")
            } else {
                let menu = null
                for (let i = 0; i < button.data.length; ++i)
                    if (button.data[i] && button.data[i].itemAt !== undefined)
                        menu = button.data[i]
                tryCompare(menu, "opened", true, 3000, "the button opens its menu")
                keyClick(Qt.Key_Escape)
                tryCompare(menu, "visible", false)
            }
            TestLibrary.settle(100)
            compare(TestLibrary.openedUrls(), [], "the row's link stayed closed")
            compare(topScreen(), screen, "the row's category stayed closed")
            router.pop()
        }

        // A question that confirms a destructive step starts with the
        // keyboard on Cancel, so Return answers no.
        function test_destructiveQuestionsStartOnCancel_data() {
            return [
                { tag: "delete an empty category", ask: "deleteEmpty", cancel: "confirmCancel" },
                { tag: "delete a category that holds something", ask: "deleteFull", cancel: "deleteCancel" },
                { tag: "empty the Trash", ask: "emptyTrash", cancel: "confirmCancel" },
            ]
        }
        function test_destructiveQuestionsStartOnCancel(data) {
            const id = TestLibrary.createCategory("Keep me")
            if (data.ask === "deleteFull")
                TestLibrary.createCategory("Inside", id)
            tryCompare(home().categoriesModel, "allIds", [id])
            let answered = null
            let popup = null
            if (data.ask === "emptyTrash") {
                AppMessages.showConfirmDialog("Empty Trash?", "Everything in the Trash is deleted.", "Empty Trash",
                                              yes => answered = yes)
            } else {
                findByName(home(), "categoryTile_" + id).runMenu({ id: "delete" })
            }
            if (data.ask === "deleteFull") {
                tryVerify(() => CategoryFlows.deleteDialog !== null)
                popup = CategoryFlows.deleteDialog
            } else {
                popup = findByName(app, "confirmDialogHost").dialog
            }
            tryCompare(popup, "opened", true)
            tryVerify(() => top.Window.activeFocusItem && top.Window.activeFocusItem.objectName === data.cancel, 3000,
                      "the focus starts on " + top.Window.activeFocusItem)
            // Drawn and still on Cancel when the key comes.
            top.Window.window.update()
            waitForRendering(popup.contentItem)
            compare(top.Window.activeFocusItem.objectName, data.cancel)
            keyClick(Qt.Key_Return)
            // The delete dialog goes away once answered.
            const closed = () => data.ask === "deleteFull" ? CategoryFlows.deleteDialog === null : !popup.visible
            for (let i = 0; i < 100 && !closed(); ++i)
                wait(50)
            verify(closed(), "Return did not answer; the focus is on " + top.Window.activeFocusItem)
            if (data.ask === "emptyTrash")
                tryVerify(() => answered === false, 3000, "Return answered " + answered)
            TestLibrary.settle(200)
            compare(home().categoriesModel.allIds, [id], "nothing was deleted")
        }

        function test_vanishedCategoryShowsEmptyStateWithoutMenu() {
            const unknown = openCategory("no-such-category")
            tryVerify(() => findByName(unknown.contents, "categoryEmpty").visible)
            compare(findByName(findByName(unknown.contents, "categoryEmpty"), "emptyTitle").text,
                    "This category is empty")
            verify(!findByName(unknown, "categoryScreenMenu").visible)
            compare(findByName(unknown, "categoryName").text, "")
            router.pop()

            // Deleted while shown: the same.
            const id = TestLibrary.createCategory("Short lived")
            TestLibrary.createLink(id, "A link", "https://short.example")
            const screen = openCategory(id)
            tryVerify(() => findByName(screen, "categoryScreenMenu").visible)
            tryVerify(() => findByName(screen.contents, "linksHeader").visible)
            CategoryActions.deleteToTrash(id)
            tryVerify(() => findByName(screen.contents, "categoryEmpty").visible)
            verify(!findByName(screen, "categoryScreenMenu").visible)
            compare(findByName(screen, "categoryName").text, "")
            router.pop()
        }
        // A category screen built in Arabic, the language switched back to
        // English from the settings, the screen shown again and the window
        // made compact: the screen and the popups it keeps closed follow the
        // new width.
        function test_compactWindowAfterALanguageSwitch() {
            const id = TestLibrary.createCategory("Work")
            for (const name of ["Alpha", "Beta", "Gamma", "Delta", "Epsilon"])
                TestLibrary.createLink(TestLibrary.createCategory(name, id), name, "https://" + name + ".example/")
            for (let i = 0; i < 6; ++i)
                TestLibrary.createLink(id, "Link " + i, "https://site" + i + ".example/")
            router.go("/settings")
            AppHost.localeController.setLocale("ar")
            tryCompare(AppHost, "language", "ar")
            router.go("/home")
            let screen = openCategory(id)
            tryVerify(() => findByName(screen.contents, "linksHeader").visible)
            waitForRendering(screen)
            router.go("/settings")
            AppHost.localeController.setLocale("en")
            tryCompare(AppHost, "language", "en")
            router.go("/home/category/" + id)
            tryVerify(() => topScreen() === screen)
            waitForRendering(screen)
            // The window itself, so its overlay and the popups in it follow.
            const win = top.Window.window
            win.width = 560
            top.width = 560
            waitForRendering(screen)
            tryVerify(() => findByName(screen.contents, "subcategoryList").cards === false)
            // The add menu kept while closed fits the window and speaks English.
            const add = findByName(screen, "categoryAdd")
            mouseClick(add)
            tryVerify(() => add.menu.opened, 5000, "the add menu opens")
            const addLink = add.menu.itemAt(0)
            compare(addLink.Accessible.name, "New link")
            const inWindow = addLink.mapToItem(win.contentItem, 0, 0)
            verify(inWindow.x >= 0 && inWindow.x + addLink.width <= 560,
                   "the menu fits the window: " + inWindow.x + " + " + addLink.width)
            mouseClick(top, 10, 10)
            tryVerify(() => !add.menu.visible)
            win.width = 1000
            top.width = 1000
            waitForRendering(screen)
            router.pop()
        }

        function test_headerCollapsesWithTheContent() {
            const id = TestLibrary.createCategory("Long list")
            for (let i = 0; i < 20; ++i)
                TestLibrary.createLink(id, "Link " + i, "https://x" + i + ".example")
            const screen = openCategory(id)
            const contents = screen.contents
            const header = findByName(screen, "categoryHeader")
            tryVerify(() => findByName(contents, "linksHeader").visible)
            TestLibrary.settle(100)
            // At the start: fully open, no collapsed title.
            compare(contents.scrolled, 0)
            compare(header.height, header.expandedHeight)
            compare(findByName(header, "collapsedTitle").opacity, 0)
            compare(findByName(header, "categoryHeaderBody").opacity, 1)

            contents.contentY = contents.contentY + 400
            TestLibrary.settle(100)
            // Scrolled by the user: it stays scrolled, the bar stays at 64.
            verify(contents.scrolled >= 400)
            compare(header.height, 64)
            compare(findByName(header, "collapsedTitle").opacity, 1)
            compare(findByName(header, "categoryHeaderBody").opacity, 0)
            router.pop()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Quillbox
import QuillboxTest

// Adding from the home and category screens as a desktop user does it: the
// "+" menu by mouse and by keyboard (the clipboard entry disabled with its
// reason while the clipboard holds no link), the shortcuts the menu shows,
// and the row keys: Delete (with the message's Undo on Ctrl+Z) and F2.
Item {
    id: top
    width: 1000
    height: 700

    // Mirrored in Arabic as the window mirrors it.
    AppRoot {
        id: app
        anchors.fill: parent
        LayoutMirroring.enabled: AppHost.rightToLeft
        LayoutMirroring.childrenInherit: true
    }

    TestCase {
        id: tc
        name: "AddMenu"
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
        // The visible item of that name (closed screens may linger a moment).
        function shown(name) {
            const find = item => {
                if (!item || !item.visible)
                    return null
                if (item.objectName === name)
                    return item
                for (let i = 0; i < item.children.length; ++i) {
                    const found = find(item.children[i])
                    if (found)
                        return found
                }
                return null
            }
            return find(app)
        }
        function rowOf(role, id) {
            const find = item => {
                if (!item || !item.visible)
                    return null
                if (item.keyboardListRole === role && (item.linkId === id || item.categoryId === id))
                    return item
                for (let i = 0; i < item.children.length; ++i) {
                    const found = find(item.children[i])
                    if (found)
                        return found
                }
                return null
            }
            return find(app)
        }
        function focused() { return top.Window.activeFocusItem }
        function within(item, outer) {
            for (let p = item; p; p = p.parent)
                if (p === outer)
                    return true
            return false
        }

        // Shows home, or the category with that id, with the keyboard on it.
        function showScreen(categoryId) {
            if (categoryId)
                router.pushNamed("category", { id: categoryId })
            const name = categoryId ? "categoryScreen" : "homeScreen"
            tryVerify(() => shown(name) !== null, 3000)
            const screen = shown(name)
            tryVerify(() => within(focused(), screen), 3000, "the screen takes the keyboard")
            waitForRendering(screen)
            return screen
        }
        function addButton(categoryId) {
            return shown(categoryId ? "categoryAdd" : "homeAdd")
        }
        function openMenu(categoryId) {
            const add = addButton(categoryId)
            mouseClick(add)
            tryVerify(() => add.menu.opened, 3000, "the add menu opens")
            return add.menu
        }
        function pickerOpen() {
            const panel = findByName(top.Window.window.contentItem, "categoryPickerPanel")
            return panel !== null && panel.visible
        }
        function entry(menu, id) { return findByName(menu.contentItem, "menuItem_" + id) }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            TestLibrary.clear()
            CategoryActions.dismissWelcome()
            AppMessages.hideSnackbar()
            CaptureContext.pendingCapture.clear()
            TestLibrary.setClipboardText("")
            router.go("/home")
            tryCompare(router, "location", "/home", 3000)
            TestLibrary.settle()
        }
        function cleanup() {
            for (const name of ["homeAdd", "categoryAdd"]) {
                const add = shown(name)
                if (add && add.menu.visible)
                    add.menu.close()
            }
            const picker = findByName(app, "categoryPickerHost")
            if (picker)
                picker.finish(undefined)
            if (AppHost.localeController)
                AppHost.localeController.setLocale("en")
        }

        // Each entry by mouse, on home and in a category: where it goes and
        // with which category.
        function test_menuByMouse_data() {
            return [
                { tag: "home: new category at the top level", inCategory: false, choose: "newCategory",
                  route: "categoryForm", parent: "" },
                { tag: "category: new subcategory", inCategory: true, choose: "newCategory",
                  route: "categoryForm", parent: "reading" },
                { tag: "category: new link here", inCategory: true, choose: "newLink",
                  route: "linkForm", linkCategory: "reading" },
                { tag: "home: new link asks where first", inCategory: false, choose: "newLink",
                  route: "linkForm", linkCategory: "reading", picker: true },
                { tag: "category: the clipboard's link", inCategory: true, choose: "paste",
                  route: "capture", clipboard: "https://clip.example/page" },
                { tag: "home: the clipboard's link", inCategory: false, choose: "paste",
                  route: "capture", clipboard: "see https://clip.example/page" },
            ]
        }
        function test_menuByMouse(data) {
            const ids = { reading: TestLibrary.createCategory("Reading") }
            if (data.clipboard)
                TestLibrary.setClipboardText(data.clipboard)
            showScreen(data.inCategory ? ids.reading : "")
            const menu = openMenu(data.inCategory ? ids.reading : "")
            compare(menu.count, 3)
            compare(menu.itemAt(0).text, "New link")
            compare(menu.itemAt(1).text, "Paste link from clipboard")
            compare(menu.itemAt(2).text, "New category")
            verify(entry(menu, data.choose).enabled)
            mouseClick(entry(menu, data.choose))
            tryVerify(() => !menu.visible, 3000)
            if (data.picker) {
                tryVerify(() => pickerOpen(), 3000, "the picker asks for the category")
                compare(findByName(app, "categoryPickerHost").title, "Choose a category")
                compare(router.currentName, "home")
                findByName(app, "categoryPickerHost").finish({ topLevel: false, categoryId: ids.reading })
            }
            tryCompare(router, "currentName", data.route, 3000)
            if (data.route === "categoryForm") {
                tryVerify(() => shown("categoryFormScreen") !== null, 3000)
                const form = shown("categoryFormScreen").controller
                verify(!form.editing)
                compare(form.parentId, data.parent ? ids[data.parent] : "")
            } else if (data.route === "linkForm") {
                tryVerify(() => shown("linkFormScreen") !== null, 3000)
                const form = shown("linkFormScreen")
                verify(!form.editing)
                compare(form.routeExtra.categoryId, ids[data.linkCategory])
            } else {
                tryVerify(() => shown("captureScreen") !== null && shown("captureScreen").controller.hasUrl, 3000)
                const capture = shown("captureScreen").controller
                compare(capture.url, "https://clip.example/page")
                compare(capture.originCategoryId, data.inCategory ? ids.reading : "")
            }
        }

        // Without a link on the clipboard the entry says why it cannot be
        // chosen, on screen and to screen readers, and comes back to life
        // when a link is copied while the menu is open.
        function test_pasteDisabledWithItsReason() {
            TestLibrary.setClipboardText("just some words")
            showScreen("")
            const menu = openMenu("")
            const paste = entry(menu, "paste")
            verify(!paste.enabled)
            const reason = findByName(paste, "menuItemReason")
            verify(reason.visible)
            compare(reason.text, "The clipboard holds no link")
            compare(paste.Accessible.description, "The clipboard holds no link")
            verify(paste.height > entry(menu, "newLink").height, "the reason has room under the label")
            mouseClick(paste)
            TestLibrary.settle(100)
            compare(router.currentName, "home")
            compare(CaptureContext.pendingCapture.hasPending, false)

            TestLibrary.setClipboardText("https://now.example/")
            tryVerify(() => paste.enabled, 3000)
            verify(!findByName(paste, "menuItemReason").visible)
            compare(paste.Accessible.description, "")
            mouseClick(paste)
            tryCompare(router, "currentName", "capture", 3000)
        }

        // The entries show their shortcuts, in the desktop's wording, and keep
        // them left to right in Arabic.
        function test_menuShowsTheShortcuts() {
            showScreen("")
            let menu = openMenu("")
            compare(findByName(entry(menu, "newLink"), "menuItemShortcut").text, Keymap.nativeText("Ctrl+N"))
            compare(findByName(entry(menu, "paste"), "menuItemShortcut").text, Keymap.nativeText("Ctrl+V"))
            compare(findByName(entry(menu, "newCategory"), "menuItemShortcut").text, Keymap.nativeText("Ctrl+Shift+N"))
            verify(findByName(entry(menu, "newCategory"), "menuItemShortcut").text.indexOf("Shift") >= 0)
            menu.close()
            tryVerify(() => !menu.visible)

            AppHost.localeController.setLocale("ar")
            tryCompare(AppHost, "language", "ar")
            menu = openMenu("")
            verify(entry(menu, "newLink").text !== "New link", "the entry follows the language")
            const keys = findByName(entry(menu, "newCategory"), "menuItemShortcut").text
            compare(keys.charCodeAt(0), 0x2066)
            compare(keys.charCodeAt(keys.length - 1), 0x2069)
            // The menu sits inside the window on the mirrored side.
            const add = addButton("")
            const at = menu.contentItem.mapToItem(top, 0, 0)
            verify(at.x >= 0 && at.x + menu.width <= top.width, "the menu fits: " + at.x)
            verify(add.mapToItem(top, 0, 0).x < top.width / 2, "the button is mirrored to the left")
        }

        // By keyboard: Return on "+" opens the menu with the first entry
        // focused, Down skips the disabled entry, Return chooses, Escape
        // closes and the keyboard is back on "+".
        function test_menuByKeyboard() {
            showScreen("")
            const add = addButton("")
            add.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            tryVerify(() => add.menu.opened, 3000)
            const menu = add.menu
            tryVerify(() => entry(menu, "newLink").activeFocus, 3000, "the first entry has the keyboard")
            verify(entry(menu, "newLink").visualFocus, "the first entry shows its focus")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !menu.visible, 3000)
            tryVerify(() => add.activeFocus, 3000, "the keyboard goes back to +")

            keyClick(Qt.Key_Space)
            tryVerify(() => menu.opened, 3000)
            tryVerify(() => entry(menu, "newLink").activeFocus, 3000)
            keyClick(Qt.Key_Down)
            // The clipboard entry is disabled: Down goes past it.
            tryVerify(() => entry(menu, "newCategory").activeFocus, 3000,
                      "Down reaches New category, not " + focused())
            keyClick(Qt.Key_Return)
            tryCompare(router, "currentName", "categoryForm", 3000)
        }

        // The long press still captures the clipboard at once.
        function test_longPressCapturesAtOnce() {
            const reading = TestLibrary.createCategory("Reading")
            TestLibrary.setClipboardText("https://held.example/")
            showScreen(reading)
            const add = addButton(reading)
            mousePress(add)
            tryCompare(router, "currentName", "capture", 5000)
            mouseRelease(top, 10, 10)
            tryVerify(() => shown("captureScreen") !== null && shown("captureScreen").controller.hasUrl, 3000)
            compare(shown("captureScreen").controller.categoryId, reading)
        }

        // The shortcuts on both screens, from wherever the keyboard is on them.
        function test_shortcuts_data() {
            const ctrl = Qt.ControlModifier
            return [
                { tag: "Ctrl+N in a category", inCategory: true, key: Qt.Key_N, mods: ctrl,
                  route: "linkForm" },
                { tag: "Ctrl+Shift+N in a category", inCategory: true, key: Qt.Key_N, mods: ctrl | Qt.ShiftModifier,
                  route: "categoryForm", parent: true },
                { tag: "Ctrl+Shift+N on home", inCategory: false, key: Qt.Key_N, mods: ctrl | Qt.ShiftModifier,
                  route: "categoryForm", parent: false },
                { tag: "Ctrl+N on home asks where", inCategory: false, key: Qt.Key_N, mods: ctrl,
                  route: "home", picker: true },
                { tag: "Ctrl+V in a category", inCategory: true, key: Qt.Key_V, mods: ctrl,
                  clipboard: "https://key.example/", route: "capture" },
                { tag: "Ctrl+V without a link", inCategory: true, key: Qt.Key_V, mods: ctrl,
                  clipboard: "no link here", route: "category", message: "No link found on the clipboard" },
                { tag: "plain N does nothing", inCategory: true, key: Qt.Key_N, mods: Qt.NoModifier,
                  route: "category" },
            ]
        }
        function test_shortcuts(data) {
            const reading = TestLibrary.createCategory("Reading")
            const link = TestLibrary.createLink(reading, "A page", "https://a.example/")
            if (data.clipboard)
                TestLibrary.setClipboardText(data.clipboard)
            showScreen(data.inCategory ? reading : "")
            // The keyboard on a row, as after arrowing through the list.
            const row = data.inCategory ? rowOf("link", link) : rowOf("category", reading)
            tryVerify(() => row !== null, 3000)
            row.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key, data.mods)
            tryCompare(router, "currentName", data.route, 3000)
            if (data.route === "linkForm") {
                tryVerify(() => shown("linkFormScreen") !== null, 3000)
                compare(shown("linkFormScreen").routeExtra.categoryId, reading)
            } else if (data.route === "categoryForm") {
                tryVerify(() => shown("categoryFormScreen") !== null, 3000)
                compare(shown("categoryFormScreen").controller.parentId, data.parent ? reading : "")
            } else if (data.route === "capture") {
                tryVerify(() => shown("captureScreen") !== null && shown("captureScreen").controller.hasUrl, 3000)
                compare(shown("captureScreen").controller.categoryId, reading)
            } else if (data.picker) {
                tryVerify(() => pickerOpen(), 3000)
            } else {
                TestLibrary.settle(200)
                compare(router.currentName, data.route)
            }
            if (data.message)
                compare(AppMessages.snackbarText, data.message)
        }

        // In the category's filter field Ctrl+V pastes into the field.
        function test_ctrlVInATextFieldPastes() {
            const reading = TestLibrary.createCategory("Reading")
            TestLibrary.setClipboardText("https://field.example/")
            const screen = showScreen(reading)
            const field = findByName(screen, "categoryFilter")
            verify(field !== null, "the filter field")
            field.forceActiveFocus(Qt.MouseFocusReason)
            keyClick(Qt.Key_V, Qt.ControlModifier)
            tryCompare(field, "text", "https://field.example/", 3000)
            TestLibrary.settle(200)
            compare(router.currentName, "category")
            compare(CaptureContext.pendingCapture.hasPending, false)
        }

        // Delete on a focused link row moves it to the trash with an Undo;
        // Ctrl+Z runs that Undo while the message shows.
        function test_deleteOnARowThenCtrlZ() {
            const reading = TestLibrary.createCategory("Reading")
            const link = TestLibrary.createLink(reading, "Gone soon", "https://gone.example/")
            const keep = TestLibrary.createLink(reading, "Stays", "https://stays.example/")
            showScreen(reading)
            tryVerify(() => rowOf("link", link) !== null, 3000)
            rowOf("link", link).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Delete)
            tryCompare(AppMessages, "snackbarText", "Link moved to Trash", 3000)
            compare(AppMessages.snackbarActionLabel, "Undo")
            tryVerify(() => TestLibrary.linksIn(reading).length === 1, 3000)
            compare(TestLibrary.linksIn(reading)[0].id, keep)

            keyClick(Qt.Key_Z, Qt.ControlModifier)
            tryVerify(() => TestLibrary.linksIn(reading).length === 2, 3000, "Ctrl+Z brought the link back")
            verify(!AppMessages.snackbarVisible)
            // Once the message is gone, Ctrl+Z undoes nothing more.
            TestLibrary.trashLink(keep)
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            TestLibrary.settle(300)
            compare(TestLibrary.linksIn(reading).length, 1)
        }

        // After Delete on a focused row the focus goes on to the row below
        // it (the one above when it was the last), so Delete again takes the
        // next one, as in a file manager; it is never left nowhere.
        function test_deletePassesTheFocusOn_data() {
            return [
                { tag: "first row", pick: 0, next: 1 },
                { tag: "middle row", pick: 1, next: 2 },
                { tag: "last row", pick: 2, next: 1 },
            ]
        }
        function test_deletePassesTheFocusOn(data) {
            const reading = TestLibrary.createCategory("Reading")
            const ids = [TestLibrary.createLink(reading, "One", "https://one.example/"),
                         TestLibrary.createLink(reading, "Two", "https://two.example/"),
                         TestLibrary.createLink(reading, "Three", "https://three.example/")]
            showScreen(reading)
            tryVerify(() => ids.every(id => rowOf("link", id) !== null), 3000)
            TestLibrary.settle()
            // The rows as shown, top to bottom, whatever the sort.
            const shownOrder = ids.slice().sort((a, b) => rowOf("link", a).mapToItem(null, 0, 0).y
                                                         - rowOf("link", b).mapToItem(null, 0, 0).y)
            rowOf("link", shownOrder[data.pick]).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Delete)
            tryVerify(() => TestLibrary.linksIn(reading).length === 2, 3000)
            const expected = shownOrder[data.next]
            tryVerify(() => focused() && focused().linkId === expected, 3000,
                      "the focus is on " + (focused() ? focused().linkId + " " + focused() : "nothing"))
            keyClick(Qt.Key_Delete)
            tryVerify(() => TestLibrary.linksIn(reading).length === 1, 3000, "Delete again takes the next row")
            verify(TestLibrary.linksIn(reading).every(l => l.id !== expected))
        }

        // A message whose action is not an Undo is left alone by Ctrl+Z.
        function test_ctrlZLeavesOtherActions() {
            const reading = TestLibrary.createCategory("Reading")
            showScreen(reading)
            let ran = 0
            AppMessages.showAppSnackBar("Backup saved", { actionLabel: "Open folder", onAction: () => ++ran })
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            TestLibrary.settle(100)
            compare(ran, 0)
            verify(AppMessages.snackbarVisible)
            AppMessages.showAppSnackBar("Done", { actionLabel: "Undo", onAction: () => ++ran })
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            tryCompare(AppMessages, "snackbarVisible", false, 3000)
            compare(ran, 1)
        }

        // A question open over the screen keeps Ctrl+Z from the message
        // behind it; once answered, the key undoes again.
        function test_ctrlZWaitsForAnOpenQuestion() {
            const reading = TestLibrary.createCategory("Reading")
            showScreen(reading)
            let ran = 0
            let answered = null
            AppMessages.showAppSnackBar("Link moved to Trash", { actionLabel: "Undo", onAction: () => ++ran })
            AppMessages.showConfirmDialog("Delete category?", "It goes to Trash.", "Delete", yes => answered = yes)
            const dialog = findByName(app, "confirmDialogHost").dialog
            tryVerify(() => dialog.opened, 3000)
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            TestLibrary.settle(100)
            compare(ran, 0)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !dialog.visible, 3000)
            compare(answered, false)
            verify(AppMessages.snackbarVisible)
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            tryCompare(AppMessages, "snackbarVisible", false, 3000)
            compare(ran, 1)
        }

        // F2 edits the focused row: a link row, a category row or card.
        function test_f2EditsTheFocusedRow_data() {
            return [
                { tag: "link row", role: "link" },
                { tag: "category card on home", role: "category", onHome: true },
                { tag: "subcategory row", role: "category", onHome: false },
            ]
        }
        function test_f2EditsTheFocusedRow(data) {
            const reading = TestLibrary.createCategory("Reading")
            const sub = TestLibrary.createCategory("Sub", reading)
            const link = TestLibrary.createLink(reading, "A page", "https://a.example/")
            showScreen(data.onHome ? "" : reading)
            const id = data.role === "link" ? link : data.onHome ? reading : sub
            tryVerify(() => rowOf(data.role, id) !== null, 3000)
            rowOf(data.role, id).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_F2)
            if (data.role === "link") {
                tryCompare(router, "currentName", "linkForm", 3000)
                tryVerify(() => shown("linkFormScreen") !== null, 3000)
                verify(shown("linkFormScreen").editing)
                compare(shown("linkFormScreen").routeExtra.link.id, link)
            } else {
                tryCompare(router, "currentName", "categoryForm", 3000)
                tryVerify(() => shown("categoryFormScreen") !== null, 3000)
                const form = shown("categoryFormScreen").controller
                verify(form.editing)
                compare(form.categoryId, id)
            }
        }

        // The row menus show the row keys.
        function test_rowMenusShowTheirKeys() {
            const reading = TestLibrary.createCategory("Reading")
            const link = TestLibrary.createLink(reading, "A page", "https://a.example/")
            showScreen(reading)
            tryVerify(() => rowOf("link", link) !== null, 3000)
            const items = rowOf("link", link).menuItems()
            const byId = {}
            for (const item of items)
                byId[item.id] = item
            compare(byId["edit"].shortcut, Keymap.nativeText("F2"))
            compare(byId["delete"].shortcut, Keymap.nativeText("Del"))
            verify(!byId["move"].shortcut)
        }
    }
}

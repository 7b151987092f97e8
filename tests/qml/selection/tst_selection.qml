import QtQuick
import QtQuick.Controls
import QtTest
import Quillbox
import QuillboxTest

// Selections on the home and category screens as the program shows them,
// over the real services: the keys of a selection and where they are
// ignored, Back that clears first, Shift and Ctrl clicks, the selection bar's
// actions through the picker and the confirmations, their result messages
// and Undo, and the selected row's menu.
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
    SignalSpy {
        id: finishedSpy
        target: BulkActions
        signalName: "finished"
    }

    // A screen of its own for the keys: a text field and a plain row, as
    // any screen with a filter field has them.
    Component {
        id: keysScreen
        SelectionShortcuts {
            width: 300
            height: 200
            scopeKey: "test:keys"
            selectableIds: ["a", "b", "c"]
            selectAllKind: "category"
            property alias field: field
            property alias row: row
            Column {
                TextField { id: field; objectName: "keysField"; width: 200; text: "some text" }
                Item { id: row; objectName: "keysRow"; width: 200; height: 40; activeFocusOnTab: true }
            }
        }
    }

    TestCase {
        name: "Selection"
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
        function findInWindow(name) { return findByName(top.Window.window.contentItem, name) }
        function visibleInWindow(name) {
            const item = findInWindow(name)
            return item !== null && item.visible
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
        function linkTile(screen, id) {
            // The list builds rows lazily; wait until this one exists.
            let tile = null
            tryVerify(() => (tile = findLinkTile(screen, id)) !== null, 3000, "no row for " + id)
            waitForRendering(tile)
            return tile
        }
        function findLinkTile(item, id) {
            if (!item)
                return null
            if (item.linkId === id && item.selectionScope !== undefined && item.clickWith !== undefined)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findLinkTile(item.children[i], id)
                if (found)
                    return found
            }
            return null
        }
        function categoryTile(screen, id) {
            let tile = null
            tryVerify(() => (tile = findByName(screen, "categoryTile_" + id)) !== null, 3000)
            waitForRendering(tile)
            return tile
        }
        // A button of the selection bar, once the bar that just appeared
        // has been drawn (a click before that frame can miss it).
        function barButton(screen, name) {
            const bar = findByName(screen, "selectionAppBar")
            tryVerify(() => bar.visible, 3000)
            waitForRendering(bar)
            return findByName(bar, name)
        }
        function longPress(item) {
            mousePress(item, 20, 20)
            wait(1000)
            mouseRelease(item, 20, 20)
        }
        function tapArea(tile) { return findByName(tile, "linkTapArea") || tile }
        function pickerOpen() {
            const panel = findInWindow("categoryPickerPanel")
            return panel !== null && panel.visible && panel.parent !== null && panel.parent.opacity === 1
        }
        // Walks the picker down `path` (category ids) and confirms there.
        function pickInPicker(path) {
            tryVerify(() => pickerOpen(), 3000)
            for (let i = 0; i < path.length; ++i) {
                tryVerify(() => visibleInWindow("pickerRow_" + path[i]), 3000)
                mouseClick(findInWindow("pickerRow_" + path[i]))
            }
            tryVerify(() => findInWindow("pickerConfirm").enabled, 3000)
            mouseClick(findInWindow("pickerConfirm"))
            tryVerify(() => !visibleInWindow("categoryPickerPanel"), 3000)
        }
        // Answers the window's confirmation dialog with its own buttons.
        function answerConfirm(yes) {
            tryVerify(() => confirmSpy.count > 0, 3000, "no confirmation was asked")
            const request = confirmSpy.signalArguments[confirmSpy.count - 1]
            const dialog = findByName(app, "confirmDialogHost").dialog
            tryVerify(() => dialog.opened, 3000)
            mouseClick(findByName(dialog.footer, yes ? "confirmAccept" : "confirmCancel"))
            tryVerify(() => !dialog.visible, 3000)
            confirmSpy.clear()
            return { title: request[1], message: request[2], confirmLabel: request[3] }
        }
        function waitFinished(action) {
            tryVerify(() => {
                for (let i = 0; i < finishedSpy.count; ++i)
                    if (finishedSpy.signalArguments[i][0] === action)
                        return true
                return false
            }, 5000, action + " did not finish")
            TestLibrary.settle()
        }
        function categoryOf(linkId) { return TestLibrary.link(linkId).categoryId }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }

        function init() {
            TestLibrary.clear()
            CategoryActions.dismissWelcome()
            AppMessages.hideSnackbar()
            router.selectBranch(0)
            router.selectBranch(0)
            compare(router.location, "/home")
            for (const scope of ["home", "test:keys"])
                BulkActions.selection(scope).clear()
            confirmSpy.clear()
            finishedSpy.clear()
            TestLibrary.clearOpenedUrls()
            TestLibrary.settle()
        }

        // The keys as a table: what each does with the focus on a row and
        // with the focus in a text field.
        function test_keys_data() {
            return [
                { tag: "Ctrl+A on a row selects all", key: Qt.Key_A, mods: Qt.ControlModifier, inField: false,
                  before: ["b"], after: ["a", "b", "c"], confirms: 0 },
                { tag: "Ctrl+A in a field is the field's", key: Qt.Key_A, mods: Qt.ControlModifier, inField: true,
                  before: ["b"], after: ["b"], confirms: 0 },
                { tag: "Ctrl+Shift+A is not Ctrl+A", key: Qt.Key_A, mods: Qt.ControlModifier | Qt.ShiftModifier,
                  inField: false, before: ["b"], after: ["b"], confirms: 0 },
                { tag: "Ctrl+A with nothing selected", key: Qt.Key_A, mods: Qt.ControlModifier, inField: false,
                  before: [], after: ["a", "b", "c"], confirms: 0 },
                { tag: "Escape clears", key: Qt.Key_Escape, mods: Qt.NoModifier, inField: false,
                  before: ["a", "c"], after: [], confirms: 0 },
                { tag: "Escape in a field keeps it", key: Qt.Key_Escape, mods: Qt.NoModifier, inField: true,
                  before: ["a"], after: ["a"], confirms: 0 },
                { tag: "Delete asks to delete", key: Qt.Key_Delete, mods: Qt.NoModifier, inField: false,
                  before: ["a"], after: ["a"], confirms: 1 },
                { tag: "Delete in a field edits it", key: Qt.Key_Delete, mods: Qt.NoModifier, inField: true,
                  before: ["a"], after: ["a"], confirms: 0 },
                { tag: "Delete without a selection", key: Qt.Key_Delete, mods: Qt.NoModifier, inField: false,
                  before: [], after: [], confirms: 0 },
            ]
        }
        function test_keys(data) {
            const screen = createTemporaryObject(keysScreen, top)
            const selection = BulkActions.selection("test:keys")
            selection.clear()
            if (data.before.length > 0)
                selection.selectAllCategories(data.before)
            if (data.inField)
                screen.field.forceActiveFocus()
            else
                screen.row.forceActiveFocus()
            keyClick(data.key, data.mods)
            // The category delete asks after counting what it drags along.
            if (data.confirms > 0)
                tryVerify(() => confirmSpy.count === data.confirms, 3000)
            else
                TestLibrary.settle(50)
            compare(confirmSpy.count, data.confirms)
            compare(selection.ids, data.after)
            if (data.inField && data.key === Qt.Key_A)
                compare(screen.field.selectedText, "some text")
            if (confirmSpy.count > 0)
                answerConfirm(false)
        }

        function test_ctrlAOnHomeReplacesALinkSelection() {
            const a = TestLibrary.createCategory("Alpha")
            const b = TestLibrary.createCategory("Beta")
            const inner = TestLibrary.createCategory("Inner", a)
            tryCompare(home().categoriesModel, "allIds", [a, b])
            const selection = BulkActions.selection("home")
            selection.selectAllLinks(["some-link"])
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(selection.kind, "category")
            compare(selection.ids, [a, b])
            verify(selection.ids.indexOf(inner) < 0)
            // The bar names the count and offers the category actions only.
            const bar = findByName(home(), "selectionAppBar")
            tryVerify(() => bar.visible)
            compare(findByName(bar, "selectionTitle").text, "2 selected")
            compare(findByName(bar, "selectionCancel").tooltip, "Cancel")
            verify(findByName(bar, "selectionSelectAll").visible)
            verify(!findByName(bar, "selectionFavorite").visible)
            verify(findByName(bar, "selectionMove").visible)
            verify(findByName(bar, "selectionDelete").visible)
            mouseClick(barButton(home(), "selectionCancel"))
            compare(selection.active, false)
            tryVerify(() => !bar.visible)
        }

        function test_selectAllInTheBar() {
            const a = TestLibrary.createCategory("Alpha")
            const b = TestLibrary.createCategory("Beta")
            const c = TestLibrary.createCategory("Gamma")
            tryCompare(home().categoriesModel, "allIds", [a, b, c])
            longPress(categoryTile(home(), b))
            const selection = BulkActions.selection("home")
            compare(selection.ids, [b])
            mouseClick(barButton(home(), "selectionSelectAll"))
            compare(selection.ids, [a, b, c])
        }

        function test_backClearsTheSelectionFirst() {
            const cat = TestLibrary.createCategory("Reading")
            const l1 = TestLibrary.createLink(cat, "One", "https://one.example")
            const screen = openCategory(cat)
            longPress(tapArea(linkTile(screen, l1)))
            const selection = BulkActions.selection("category:" + cat)
            compare(selection.ids, [l1])
            // The selection bar replaces the header and its back button.
            verify(findByName(screen, "selectionAppBar").visible)
            keyClick(Qt.Key_Left, Qt.AltModifier)
            compare(selection.active, false)
            compare(topScreen(), screen)
            keyClick(Qt.Key_Left, Qt.AltModifier)
            tryCompare(router, "location", "/home")
        }

        function test_aSelectionOfOneKindBlocksTheOther() {
            const cat = TestLibrary.createCategory("Reading")
            const sub = TestLibrary.createCategory("Novels", cat)
            const l1 = TestLibrary.createLink(cat, "One", "https://one.example")
            const screen = openCategory(cat)
            longPress(categoryTile(screen, sub))
            const selection = BulkActions.selection("category:" + cat)
            compare(selection.ids, [sub])
            const tile = linkTile(screen, l1)
            verify(tile.blocked)
            longPress(tapArea(tile))
            mouseClick(tapArea(tile), 20, 20, Qt.LeftButton, Qt.ControlModifier)
            compare(selection.kind, "category")
            compare(selection.ids, [sub])
            selection.clear()
        }

        function test_shiftAndCtrlClicks() {
            const cat = TestLibrary.createCategory("Reading")
            const ids = []
            for (let i = 0; i < 5; ++i)
                ids.push(TestLibrary.createLink(cat, "Link " + i, "https://l" + i + ".example"))
            const screen = openCategory(cat)
            const selection = BulkActions.selection("category:" + cat)
            // Ctrl+click starts a selection without opening the link.
            mouseClick(tapArea(linkTile(screen, ids[1])), 20, 20, Qt.LeftButton, Qt.ControlModifier)
            compare(selection.ids, [ids[1]])
            // Shift+click adds the rows between, in the order shown.
            mouseClick(tapArea(linkTile(screen, ids[3])), 20, 20, Qt.LeftButton, Qt.ShiftModifier)
            compare(selection.ids.slice().sort(), [ids[1], ids[2], ids[3]].sort())
            // Ctrl+click takes one out again; a plain click toggles too.
            mouseClick(tapArea(linkTile(screen, ids[2])), 20, 20, Qt.LeftButton, Qt.ControlModifier)
            compare(selection.ids.slice().sort(), [ids[1], ids[3]].sort())
            mouseClick(tapArea(linkTile(screen, ids[4])))
            compare(selection.count, 3)
            // Shift+click upwards from the row toggled last.
            mouseClick(tapArea(linkTile(screen, ids[0])), 20, 20, Qt.LeftButton, Qt.ShiftModifier)
            compare(selection.ids.slice().sort(), ids.slice().sort())
            compare(TestLibrary.openedUrls().length, 0)
            selection.clear()
        }

        function test_moveLinksWithUndoKeepsALaterEdit() {
            const from = TestLibrary.createCategory("From")
            const to = TestLibrary.createCategory("To")
            const l1 = TestLibrary.createLink(from, "One", "https://one.example")
            const l2 = TestLibrary.createLink(from, "Two", "https://two.example")
            const l3 = TestLibrary.createLink(from, "Three", "https://three.example")
            const screen = openCategory(from)
            longPress(tapArea(linkTile(screen, l1)))
            mouseClick(tapArea(linkTile(screen, l2)))
            mouseClick(tapArea(linkTile(screen, l3)))
            mouseClick(barButton(screen, "selectionMove"))
            tryVerify(() => pickerOpen(), 3000)
            compare(findInWindow("pickerTitle").text, "Move 3 links to…")
            compare(findInWindow("pickerConfirm").text, "Move here")
            // It opens at the category they are in; the top level above is
            // no place for links.
            const model = findInWindow("categoryPickerPanel").model
            tryVerify(() => model.ready && model.currentId === from, 3000, "the picker did not open at the links' category")
            tryVerify(() => pickerOpen(), 3000)
            mouseClick(findInWindow("pickerUp"))
            tryVerify(() => model.atTopLevel, 3000)
            waitForRendering(findInWindow("pickerRows"))
            verify(!findInWindow("pickerConfirm").enabled)
            pickInPicker([to])
            waitFinished("move")
            compare(categoryOf(l1), to)
            compare(categoryOf(l3), to)
            compare(BulkActions.selection("category:" + from).active, false)
            // The message says where they went.
            tryCompare(AppMessages, "snackbarText", "Moved to To")
            compare(AppMessages.snackbarActionLabel, "Undo")

            // Edited and trashed elsewhere before the undo: the edit stays,
            // the trashed link stays in the Trash where it is.
            TestLibrary.renameLink(l1, "One, renamed")
            TestLibrary.trashLink(l2)
            AppMessages.triggerSnackbarAction()
            waitFinished("undoMove")
            compare(categoryOf(l1), from)
            compare(TestLibrary.link(l1).title, "One, renamed")
            compare(categoryOf(l3), from)
            compare(categoryOf(l2), to)
            verify(TestLibrary.link(l2).deleted)
        }

        // One link's Move opens the picker where the link is (which it
        // cannot choose, and says why), and after the move the message says
        // where it went, with an Undo that brings it back.
        function test_moveOneLinkOpensWhereItIs() {
            const work = TestLibrary.createCategory("Work")
            const projects = TestLibrary.createCategory("Projects", work)
            const link = TestLibrary.createLink(projects, "Plan", "https://plan.example")
            openCategory(projects)
            LinkActions.moveLink(TestLibrary.link(link))
            tryVerify(() => pickerOpen(), 3000)
            const model = findInWindow("categoryPickerPanel").model
            tryVerify(() => model.ready && model.currentId === projects, 3000, "the picker did not open at the link's category")
            verify(!findInWindow("pickerConfirm").enabled)
            compare(findInWindow("pickerInvalidNote").text, "The link is in this category")
            // The trail: Top level › Work › Projects; Work is a click away.
            tryVerify(() => pickerOpen(), 3000)
            mouseClick(findInWindow("trailSegment1"))
            tryVerify(() => model.currentId === work, 3000)
            compare(findInWindow("pickerInvalidNote").visible, false)
            tryVerify(() => findInWindow("pickerConfirm").enabled, 3000)
            mouseClick(findInWindow("pickerConfirm"))
            tryVerify(() => !visibleInWindow("categoryPickerPanel"), 3000)
            tryCompare(AppMessages, "snackbarText", "Moved to Work", 3000)
            compare(AppMessages.snackbarActionLabel, "Undo")
            tryVerify(() => categoryOf(link) === work, 3000)
            AppMessages.triggerSnackbarAction()
            tryVerify(() => categoryOf(link) === projects, 3000, "Undo left the link where it went")
        }

        function test_moveIntoTheSameCategoryReportsZero() {
            const cat = TestLibrary.createCategory("Here")
            const l1 = TestLibrary.createLink(cat, "One", "https://one.example")
            const screen = openCategory(cat)
            longPress(tapArea(linkTile(screen, l1)))
            BulkActions.moveTo("category:" + cat, "link", [l1], cat, false, screen)
            waitFinished("move")
            tryCompare(AppMessages, "snackbarText", "0 items moved")
            compare(AppMessages.snackbarActionLabel, "")
            compare(BulkActions.selection("category:" + cat).active, false)
        }

        function test_moveCategoriesOffersNoPlaceInsideThemselves() {
            const a = TestLibrary.createCategory("Alpha")
            const child = TestLibrary.createCategory("Child", a)
            const b = TestLibrary.createCategory("Beta")
            tryCompare(home().categoriesModel, "allIds", [a, b])
            longPress(categoryTile(home(), a))
            mouseClick(barButton(home(), "selectionMove"))
            tryVerify(() => pickerOpen(), 3000)
            compare(findInWindow("pickerTitle").text, "Move 1 category to…")
            tryVerify(() => visibleInWindow("pickerRow_" + b), 3000)
            verify(!visibleInWindow("pickerRow_" + a))
            keyClick(Qt.Key_Escape)
            tryVerify(() => !visibleInWindow("categoryPickerPanel"), 3000)
            compare(BulkActions.selection("home").ids, [a])

            // Asked for directly, the cycle is refused with its own text and
            // the selection stays.
            BulkActions.moveTo("home", "category", [a], child, false, home())
            waitFinished("move")
            tryCompare(AppMessages, "snackbarText", "Cannot move categories into themselves or their own descendants.")
            compare(BulkActions.selection("home").ids, [a])
            compare(TestLibrary.category(a).parentId, "")
        }

        function test_favoriteAndUnfavorite() {
            const cat = TestLibrary.createCategory("Reading")
            const l1 = TestLibrary.createLink(cat, "One", "https://one.example")
            const l2 = TestLibrary.createLink(cat, "Two", "https://two.example")
            const screen = openCategory(cat)
            longPress(tapArea(linkTile(screen, l1)))
            mouseClick(tapArea(linkTile(screen, l2)))
            mouseClick(barButton(screen, "selectionFavorite"))
            waitFinished("favorite")
            tryCompare(AppMessages, "snackbarText", "2 links added to Favorites")
            compare(AppMessages.snackbarActionLabel, "")
            verify(TestLibrary.link(l1).isFavorite && TestLibrary.link(l2).isFavorite)
            compare(BulkActions.selection("category:" + cat).active, false)

            finishedSpy.clear()
            longPress(tapArea(linkTile(screen, l2)))
            mouseClick(barButton(screen, "selectionUnfavorite"))
            waitFinished("favorite")
            tryCompare(AppMessages, "snackbarText", "1 link removed from Favorites")
            verify(TestLibrary.link(l1).isFavorite)
            verify(!TestLibrary.link(l2).isFavorite)
        }

        function test_deleteLinksWithTheKeyAndUndo() {
            const cat = TestLibrary.createCategory("Reading")
            const l1 = TestLibrary.createLink(cat, "One", "https://one.example")
            const l2 = TestLibrary.createLink(cat, "Two", "https://two.example")
            const l3 = TestLibrary.createLink(cat, "Three", "https://three.example")
            const screen = openCategory(cat)
            longPress(tapArea(linkTile(screen, l1)))
            mouseClick(tapArea(linkTile(screen, l2)))
            keyClick(Qt.Key_Delete)
            let asked = answerConfirm(false)
            compare(asked.title, "Delete 2 links?")
            compare(asked.message, "They will be moved to Trash.")
            compare(asked.confirmLabel, "Delete")
            TestLibrary.settle(50)
            verify(!TestLibrary.link(l1).deleted)
            compare(BulkActions.selection("category:" + cat).count, 2)
            keyClick(Qt.Key_Delete)
            answerConfirm(true)
            waitFinished("trash")
            verify(TestLibrary.link(l1).deleted && TestLibrary.link(l2).deleted)
            verify(!TestLibrary.link(l3).deleted)
            tryCompare(AppMessages, "snackbarText", "2 items moved to Trash")
            compare(BulkActions.selection("category:" + cat).active, false)
            AppMessages.triggerSnackbarAction()
            waitFinished("undoTrash")
            verify(!TestLibrary.link(l1).deleted)
            verify(!TestLibrary.link(l2).deleted)
        }

        // Undo clicked with the mouse in the result message: the screen's
        // keys work again at once, without a click on the screen first.
        function test_keysWorkAfterUndoWithTheMouse() {
            const ids = [TestLibrary.createCategory("Alpha"), TestLibrary.createCategory("Beta"),
                         TestLibrary.createCategory("Gamma")]
            tryCompare(home().categoriesModel, "allIds", ids)
            const selection = BulkActions.selection("home")
            // The keys work on the screen to begin with.
            findByName(home(), "selectionShortcuts").forceActiveFocus()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(selection.ids, ids)
            keyClick(Qt.Key_Delete)
            answerConfirm(true)
            waitFinished("trash")
            tryCompare(AppMessages, "snackbarText", "3 items moved to Trash")
            const undo = findInWindow("snackbarAction")
            tryVerify(() => undo.visible && undo.width > 0)
            // Clicked once drawn, well inside the message's five seconds: a
            // frame is asked for, as waiting for one that nothing brings
            // would outlast the message.
            top.Window.window.update()
            waitForRendering(undo)
            verify(AppMessages.snackbarVisible)
            mouseClick(undo)
            waitFinished("undoTrash")
            tryCompare(home().categoriesModel, "allIds", ids)
            verify(!AppMessages.snackbarVisible)

            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(selection.ids, ids, "Ctrl+A selects all")
            keyClick(Qt.Key_Escape)
            compare(selection.active, false, "Escape clears the selection")
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            const asked = answerConfirm(false)
            compare(asked.title, "Delete 3 categories?", "Delete asks to delete")
            selection.clear()
        }

        function test_deleteCategoriesNamesWhatTheyHold() {
            const a = TestLibrary.createCategory("Alpha")
            const b = TestLibrary.createCategory("Beta")
            const keep = TestLibrary.createCategory("Keep")
            const subs = [TestLibrary.createCategory("A1", a), TestLibrary.createCategory("A2", a)]
            subs.push(TestLibrary.createCategory("B1", b))
            const links = []
            for (let i = 0; i < 10; ++i)
                links.push(TestLibrary.createLink(i < 5 ? a : subs[i % 3], "L" + i, "https://l" + i + ".example"))
            const kept = TestLibrary.createLink(keep, "Kept", "https://kept.example")
            // Trashed before: the undo must leave it in the Trash.
            const already = TestLibrary.createLink(a, "Old", "https://old.example")
            TestLibrary.trashLink(already)
            tryCompare(home().categoriesModel, "allIds", [a, b, keep])
            longPress(categoryTile(home(), a))
            mouseClick(categoryTile(home(), b))
            mouseClick(barButton(home(), "selectionDelete"))
            const asked = answerConfirm(true)
            compare(asked.title, "Delete 2 categories?")
            compare(asked.message, "This also moves 3 subcategories and 10 links to Trash.")
            waitFinished("trash")
            tryCompare(AppMessages, "snackbarText", "15 items moved to Trash")
            tryCompare(home().categoriesModel, "allIds", [keep])
            verify(!TestLibrary.link(kept).deleted)

            AppMessages.triggerSnackbarAction()
            waitFinished("undoTrash")
            tryCompare(home().categoriesModel, "allIds", [a, b, keep])
            for (const id of links)
                verify(!TestLibrary.link(id).deleted, "link " + id + " stayed in the Trash")
            verify(TestLibrary.link(already).deleted)
        }

        function test_deleteMessages_data() {
            return [
                { tag: "links only", subs: 0, links: 4, text: "This also moves 4 links to Trash." },
                { tag: "subcategories only", subs: 2, links: 0,
                  text: "This also moves 2 subcategories and 0 links to Trash." },
                { tag: "one of each", subs: 1, links: 1, text: "This also moves 1 subcategory and 1 link to Trash." },
                { tag: "nothing", subs: 0, links: 0, text: "They will be moved to Trash." },
            ]
        }
        function test_deleteMessages(data) {
            compare(BulkActions.deleteCategoriesMessage(data.subs, data.links), data.text)
        }

        function test_rightClickOnASelectedRowActsOnTheSelection() {
            const cat = TestLibrary.createCategory("Reading")
            const l1 = TestLibrary.createLink(cat, "One", "https://one.example")
            const l2 = TestLibrary.createLink(cat, "Two", "https://two.example")
            const l3 = TestLibrary.createLink(cat, "Three", "https://three.example")
            const screen = openCategory(cat)
            longPress(tapArea(linkTile(screen, l1)))
            mouseClick(tapArea(linkTile(screen, l2)))
            const region = findByName(linkTile(screen, l2), "linkContextRegion")
            // An unselected row has no menu while the selection lasts.
            const other = findByName(linkTile(screen, l3), "linkContextRegion")
            verify(!other.enabled)
            verify(region.enabled)
            const items = region.itemsBuilder()
            compare(items.map(i => i.id), ["favorite", "unfavorite", "move", "delete"])
            verify(items.every(i => i.bulk === true))
            region.selected(items[0])
            waitFinished("favorite")
            verify(TestLibrary.link(l1).isFavorite && TestLibrary.link(l2).isFavorite)
            verify(!TestLibrary.link(l3).isFavorite)
            tryCompare(AppMessages, "snackbarText", "2 links added to Favorites")
        }

        function test_aFailedWriteChangesNothing() {
            const cat = TestLibrary.createCategory("Reading")
            const l1 = TestLibrary.createLink(cat, "One", "https://one.example")
            const l2 = TestLibrary.createLink(cat, "Two", "https://two.example")
            const screen = openCategory(cat)
            longPress(tapArea(linkTile(screen, l1)))
            mouseClick(tapArea(linkTile(screen, l2)))
            // The second row's write fails inside the action's transaction.
            TestLibrary.failLinkWrites(l2)
            BulkActions.moveToTrash("category:" + cat, "link", [l1, l2], screen)
            waitFinished("trash")
            TestLibrary.failLinkWrites("")
            tryCompare(AppMessages, "snackbarText", "Something went wrong")
            verify(!TestLibrary.link(l1).deleted)
            verify(!TestLibrary.link(l2).deleted)
            compare(BulkActions.selection("category:" + cat).count, 2)
            BulkActions.selection("category:" + cat).clear()
        }
    }
}

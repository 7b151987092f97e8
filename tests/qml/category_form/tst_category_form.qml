import QtQuick
import QtQuick.Window
import QtTest
import Quillbox
import QuillboxTest

// The category form as the program shows it, over the real services: the
// route's arguments, the name rule, saving, the parent picker (which never
// offers the edited subtree), the colour swatches and the icon picker.
Item {
    id: top
    width: 1000
    height: 760

    AppRoot {
        id: app
        anchors.fill: parent
    }

    // Reads the stored categories back (name, parent, colour, icon, time of
    // the last change) through the picker's model.
    CategoryPickerModel { id: probe }

    TestCase {
        name: "CategoryForm"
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
        // Popups live in the window's overlay, outside the screens.
        function findInWindow(name) { return findByName(top.Window.window.contentItem, name) }
        function visibleInWindow(name) {
            const item = findInWindow(name)
            return item !== null && item.visible
        }
        // Shown and done fading in: a click during the popup's entry
        // transition can be lost on a busy machine.
        function pickerOpen() {
            const panel = findInWindow("categoryPickerPanel")
            return panel !== null && panel.visible && panel.parent !== null && panel.parent.opacity === 1
        }

        // Clicks an item of the picker once a frame has drawn it: the rows
        // are made again for every level, and a click sent before the frame
        // that lays them out can land on the rows being replaced.
        function clickInPicker(name) {
            tryVerify(() => visibleInWindow(name), 3000, name + " is not shown")
            top.Window.window.update()
            waitForRendering(findInWindow(name))
            mouseClick(findInWindow(name))
        }

        function stored() {
            probe.load([])
            tryVerify(() => probe.ready, 3000)
            const out = {}
            const walk = function () {
                for (let i = 0; i < probe.count; ++i) {
                    const idx = probe.index(i, 0)
                    const rec = {
                        id: probe.data(idx, Qt.UserRole + 1),
                        name: probe.data(idx, Qt.UserRole + 2),
                        iconKey: probe.data(idx, Qt.UserRole + 3),
                        colorHex: probe.data(idx, Qt.UserRole + 4),
                        parentId: probe.data(idx, Qt.UserRole + 6),
                        updatedAt: probe.data(idx, Qt.UserRole + 7)
                    }
                    out[rec.id] = rec
                }
            }
            // Every level of the tree, breadth first.
            const queue = [""]
            while (queue.length > 0) {
                const id = queue.shift()
                probe.jumpTo(id)
                walk()
                for (let i = 0; i < probe.count; ++i)
                    if (probe.data(probe.index(i, 0), Qt.UserRole + 5))
                        queue.push(probe.data(probe.index(i, 0), Qt.UserRole + 1))
            }
            return out
        }
        function storedList() { return Object.values(stored()) }

        function openForm(extra) {
            router.pushNamed("categoryForm", {}, extra)
            tryVerify(() => findByName(app, "categoryFormScreen") !== null, 3000)
            const screen = findByName(app, "categoryFormScreen")
            tryVerify(() => screen.controller.loaded, 3000)
            return screen
        }
        function formClosed() { return findByName(app, "categoryFormScreen") === null }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            top.width = 1000
            TestLibrary.clear()
            while (router.canPop())
                router.pop()
            router.go("/home")
            AppMessages.hideSnackbar()
        }
        function cleanup() {
            // Leaves no popup open for the next test.
            for (const name of ["emojiBox", "iconGrid", "categoryPickerPanel"]) {
                if (visibleInWindow(name)) {
                    keyClick(Qt.Key_Escape)
                    tryVerify(() => !visibleInWindow(name))
                }
            }
        }

        function test_newCategoryTitleFocusAndTopLevel() {
            const screen = openForm({})
            compare(findByName(screen, "formTitle").text, "New category")
            compare(findByName(screen, "formSave").text, "Create")
            tryVerify(() => findByName(screen, "nameField").activeFocus)
            compare(findByName(screen, "parentCardSubtitle").text, "None (top level)")
            compare(findByName(screen, "iconCardSubtitle").text, "None")
            verify(findByName(screen, "swatchNone").selected)
        }

        function test_createWithParentFromArgsShowsItsName() {
            const parentId = TestLibrary.createCategory("Reading")
            const screen = openForm({ parentId: parentId })
            tryCompare(findByName(screen, "parentCardSubtitle"), "text", "Reading")
            // Saving creates the category under it.
            screen.controller.name = "Novels"
            mouseClick(findByName(screen, "formSave"))
            tryVerify(formClosed, 3000)
            const novels = storedList().find(c => c.name === "Novels")
            verify(novels)
            compare(novels.parentId, parentId)
        }

        function test_blankNameRefused() {
            const screen = openForm({})
            const field = findByName(screen, "nameField")
            field.forceActiveFocus()
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return) // Enter saves
            tryCompare(findByName(screen, "nameError"), "text", "Name can't be empty")
            verify(findByName(screen, "nameError").visible)
            verify(!formClosed())
            compare(storedList().length, 0)
        }

        function test_trimmedSave() {
            const screen = openForm({})
            const field = findByName(screen, "nameField")
            field.forceActiveFocus()
            keyClick(Qt.Key_Space)
            for (const ch of "Travel")
                keyClick(ch)
            keyClick(Qt.Key_Space)
            compare(screen.controller.name, " Travel ")
            keyClick(Qt.Key_Return)
            tryVerify(formClosed, 3000)
            const all = storedList()
            compare(all.length, 1)
            compare(all[0].name, "Travel")
            compare(all[0].parentId, "")
        }

        function test_editWithoutChangingParentCallsNoMove() {
            const parentId = TestLibrary.createCategory("Home")
            const id = TestLibrary.createCategory("Recipes", parentId, "#FFE8590C", "food")
            const before = stored()[id]
            const screen = openForm({ categoryId: id })
            compare(findByName(screen, "formTitle").text, "Edit category")
            compare(findByName(screen, "formSave").text, "Save")
            // No focus on the name when editing.
            verify(!findByName(screen, "nameField").activeFocus)
            compare(findByName(screen, "nameField").text, "Recipes")
            tryCompare(findByName(screen, "parentCardSubtitle"), "text", "Home")
            compare(findByName(screen, "iconCardSubtitle").text, "Icon selected")
            verify(findByName(screen, "swatch10").selected)

            const writes = []
            screen.controller.wrote.connect(op => writes.push(op))
            screen.controller.name = "Cooking"
            mouseClick(findByName(screen, "formSave"))
            tryVerify(formClosed, 3000)
            compare(writes, ["updateDetails"])
            const after = stored()[id]
            compare(after.name, "Cooking")
            compare(after.parentId, parentId)
            compare(after.colorHex, "#FFE8590C")
            compare(after.iconKey, "food")
            verify(after.updatedAt > before.updatedAt)
        }

        function test_editWithNewParentMoves() {
            const a = TestLibrary.createCategory("A")
            const b = TestLibrary.createCategory("B")
            const id = TestLibrary.createCategory("Child", a)
            const screen = openForm({ categoryId: id })
            const writes = []
            screen.controller.wrote.connect(op => writes.push(op))
            screen.controller.applyParentPick({ topLevel: false, categoryId: b })
            tryCompare(findByName(screen, "parentCardSubtitle"), "text", "B")
            mouseClick(findByName(screen, "formSave"))
            tryVerify(formClosed, 3000)
            compare(writes, ["updateDetails", "move"])
            compare(stored()[id].parentId, b)
        }

        function test_firstSwatchStoresFullHex() {
            const screen = openForm({})
            screen.controller.name = "Blue"
            mouseClick(findByName(screen, "swatch0"))
            verify(findByName(screen, "swatch0").selected)
            verify(!findByName(screen, "swatchNone").selected)
            compare(screen.controller.colorHex, "#FF3B5BDB")
            mouseClick(findByName(screen, "formSave"))
            tryVerify(formClosed, 3000)
            compare(storedList()[0].colorHex, "#FF3B5BDB")
        }

        function test_storedShortHexSelectsFirstSwatch() {
            const id = TestLibrary.createCategory("Short", "", "3B5BDB")
            const screen = openForm({ categoryId: id })
            verify(findByName(screen, "swatch0").selected)
            verify(!findByName(screen, "swatchNone").selected)
            for (let i = 1; i < 17; ++i)
                verify(!findByName(screen, "swatch" + i).selected)
            // The no-colour circle clears it.
            mouseClick(findByName(screen, "swatchNone"))
            verify(findByName(screen, "swatchNone").selected)
            verify(!findByName(screen, "swatch0").selected)
        }

        function pickerRowIds() {
            const rows = findInWindow("pickerRows")
            const out = []
            if (!rows || !rows.visible)
                return out
            for (let i = 0; i < rows.count; ++i) {
                rows.currentIndex = i
                out.push(rows.currentItem.categoryId)
            }
            return out
        }

        function test_parentPickerNeverOffersEditedSubtree() {
            const work = TestLibrary.createCategory("Work")
            const edited = TestLibrary.createCategory("Projects", work)
            const kid = TestLibrary.createCategory("Archive", edited)
            const notes = TestLibrary.createCategory("Notes", work)
            const home = TestLibrary.createCategory("Home")
            const screen = openForm({ categoryId: edited })
            mouseClick(findByName(screen, "parentCard"))
            tryVerify(() => pickerOpen(), 3000)
            compare(findInWindow("pickerTitle").text, "Select parent")
            compare(findInWindow("pickerConfirm").text, "Select this folder")
            tryVerify(() => pickerRowIds().length === 2, 3000)
            compare(pickerRowIds(), [home, work])
            // The top level is allowed for a parent.
            verify(findInWindow("pickerConfirm").enabled)
            clickInPicker("pickerRow_" + work)
            tryCompare(findInWindow("pickerRows"), "count", 1)
            compare(pickerRowIds(), [notes])
            verify(pickerRowIds().indexOf(edited) < 0 && pickerRowIds().indexOf(kid) < 0)
            // Choosing Notes sets the parent.
            clickInPicker("pickerRow_" + notes)
            tryVerify(() => visibleInWindow("pickerEmpty"))
            compare(findInWindow("pickerEmpty").text, "No folders inside this one")
            mouseClick(findInWindow("pickerConfirm"))
            tryVerify(() => !visibleInWindow("categoryPickerPanel"))
            tryCompare(findByName(screen, "parentCardSubtitle"), "text", "Notes")
            compare(screen.controller.parentId, notes)
        }

        function test_pickerEscapeAnswersNothing() {
            const work = TestLibrary.createCategory("Work")
            const screen = openForm({ parentId: work })
            tryCompare(findByName(screen, "parentCardSubtitle"), "text", "Work")
            mouseClick(findByName(screen, "parentCard"))
            tryVerify(() => pickerOpen(), 3000)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !visibleInWindow("categoryPickerPanel"))
            compare(screen.controller.parentId, work)
        }

        function test_pickerConfirmInactiveAtTopLevelWhenNotAllowed() {
            const work = TestLibrary.createCategory("Work")
            const inside = TestLibrary.createCategory("Inside", work)
            let answer = "none yet"
            CategoryPicker.show({ title: "Move link to…", confirmLabel: "Move here", allowTopLevel: false,
                                  blockedIds: [inside] }, r => answer = r)
            tryVerify(() => pickerOpen(), 3000)
            tryVerify(() => pickerRowIds().length === 1, 3000)
            verify(!findInWindow("pickerConfirm").enabled)
            verify(visibleInWindow("pickerInvalidNote"))
            compare(findInWindow("pickerInvalidNote").text, "This isn't a valid destination")
            verify(!findInWindow("pickerUp").enabled)
            clickInPicker("pickerRow_" + work)
            tryVerify(() => findInWindow("pickerConfirm").enabled)
            verify(!visibleInWindow("pickerInvalidNote"))
            // The blocked category can be walked into, not chosen.
            clickInPicker("pickerRow_" + inside)
            tryVerify(() => !findInWindow("pickerConfirm").enabled)
            // The trail jumps back; "Top level" is its first segment.
            compare(findInWindow("trailSegment0").contentItem.text, "Top level")
            clickInPicker("trailSegment1")
            tryVerify(() => findInWindow("pickerConfirm").enabled)
            mouseClick(findInWindow("pickerConfirm"))
            tryVerify(() => !visibleInWindow("categoryPickerPanel"))
            compare(answer, { topLevel: false, categoryId: work, name: "Work" })
        }

        function test_pickerByKeyboard() {
            const a = TestLibrary.createCategory("Alpha")
            const b = TestLibrary.createCategory("Beta")
            const inner = TestLibrary.createCategory("Inner", b)
            let answer = "none yet"
            CategoryPicker.show({ title: "Move here?", confirmLabel: "Move here", allowTopLevel: true }, r => answer = r)
            tryVerify(() => pickerOpen(), 3000)
            const rows = findInWindow("pickerRows")
            // The first row takes the focus; arrows move, Return opens.
            tryVerify(() => rows.activeFocus)
            compare(rows.currentItem.categoryId, a)
            compare(rows.currentItem.Accessible.name, "Alpha")
            keyClick(Qt.Key_Down)
            compare(rows.currentItem.categoryId, b)
            compare(rows.currentItem.Accessible.name, "Beta, has folders inside")
            keyClick(Qt.Key_Return)
            tryCompare(rows, "count", 1)
            // The new current row is made when the list is laid out again.
            tryVerify(() => rows.currentItem !== null && rows.currentItem.categoryId === inner, 3000)
            // Backspace goes up again, back to the row just left.
            keyClick(Qt.Key_Backspace)
            tryCompare(rows, "count", 2)
            tryVerify(() => rows.currentItem !== null && rows.currentItem.categoryId === b, 3000)
            keyClick(Qt.Key_Return)
            tryCompare(rows, "count", 1)
            // Tab reaches the buttons; Return on the confirm button answers.
            const confirm = findInWindow("pickerConfirm")
            let guard = 0
            while (!confirm.activeFocus && guard++ < 10)
                keyClick(Qt.Key_Tab)
            verify(confirm.activeFocus)
            keyClick(Qt.Key_Return)
            tryVerify(() => !visibleInWindow("categoryPickerPanel"))
            compare(answer, { topLevel: false, categoryId: b, name: "Beta" })
        }

        function test_pickerEmptyLibraryAndSheetWhenNarrow() {
            top.width = 420
            let answer = "none yet"
            CategoryPicker.show({ title: "Choose a category", confirmLabel: "Select this folder",
                                  allowTopLevel: false }, r => answer = r)
            tryVerify(() => pickerOpen(), 3000)
            // The panel fills the popup's width; the popup's own item holds it.
            const panel = findInWindow("categoryPickerPanel")
            const popup = panel.parent
            tryVerify(() => visibleInWindow("pickerEmpty"))
            compare(findInWindow("pickerEmpty").text, "No available categories")
            // A bottom sheet: as wide as the window, on its bottom edge.
            compare(popup.width, 420)
            compare(popup.y + popup.height, top.height)
            mouseClick(findInWindow("pickerCancel"))
            tryVerify(() => !visibleInWindow("categoryPickerPanel"))
            compare(answer, undefined)
            // Wide: a dialog at most 520 wide, centred.
            top.width = 1000
            CategoryPicker.show({ title: "Import into…", confirmLabel: "Select this folder",
                                  allowTopLevel: true }, r => answer = r)
            tryVerify(() => pickerOpen(), 3000)
            tryCompare(popup, "width", 520)
            verify(popup.y > 0 && popup.y + popup.height < top.height)
            tryVerify(() => findInWindow("pickerConfirm").enabled)
            mouseClick(findInWindow("pickerConfirm"))
            tryVerify(() => !visibleInWindow("categoryPickerPanel"))
            compare(answer, { topLevel: true })
        }

        function openIconPicker(screen) {
            mouseClick(findByName(screen, "iconCard"))
            tryVerify(() => visibleInWindow("iconGrid"), 3000)
            // The sheet takes its height from the laid out tiles.
            waitForRendering(findInWindow("iconGrid"))
        }

        function test_iconSearchCarShowsCreditcard() {
            const screen = openForm({})
            openIconPicker(screen)
            const search = findInWindow("iconSearch")
            compare(search.placeholderText, "Search icons")
            verify(findInWindow("iconTileNone").selected)
            verify(visibleInWindow("iconTile_coffee"))
            search.text = "  CAR "
            tryVerify(() => !visibleInWindow("iconTile_coffee"))
            verify(visibleInWindow("iconTile_creditcard"))
            verify(!visibleInWindow("iconNoResults"))
            // Both fixed tiles stay.
            verify(visibleInWindow("iconTileNone"))
            verify(visibleInWindow("iconTileEmoji"))
            search.text = "zzz"
            tryVerify(() => visibleInWindow("iconNoResults"))
            compare(findInWindow("iconNoResults").text, "No results for “zzz”")
            search.text = "car"
            tryVerify(() => visibleInWindow("iconTile_creditcard"))
            // "childcare" contains it too; the tiles are laid out again
            // before the click.
            verify(visibleInWindow("iconTile_childcare"))
            waitForRendering(findInWindow("iconGrid"))
            mouseClick(findInWindow("iconTile_creditcard"))
            tryVerify(() => !visibleInWindow("iconGrid"))
            compare(screen.controller.iconKey, "creditcard")
            compare(findByName(screen, "iconCardSubtitle").text, "Icon selected")
            // Dismissing changes nothing; the no-icon tile clears.
            openIconPicker(screen)
            verify(findInWindow("iconTile_creditcard").selected)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !visibleInWindow("iconGrid"))
            compare(screen.controller.iconKey, "creditcard")
            openIconPicker(screen)
            mouseClick(findInWindow("iconTileNone"))
            tryVerify(() => !visibleInWindow("iconGrid"))
            compare(screen.controller.iconKey, "")
        }

        function test_emojiDialog() {
            const screen = openForm({})
            openIconPicker(screen)
            mouseClick(findInWindow("iconTileEmoji"))
            tryVerify(() => visibleInWindow("emojiBox"), 3000)
            const field = findInWindow("emojiField")
            tryVerify(() => field.activeFocus)
            verify(!findInWindow("emojiSave").enabled)
            compare(findInWindow("emojiHint").text, "Type or paste an emoji")
            // A bare digit is refused.
            field.text = "1"
            verify(findInWindow("emojiSave").enabled)
            mouseClick(findInWindow("emojiSave"))
            compare(findInWindow("emojiHint").text, "Enter exactly one emoji")
            compare(findInWindow("emojiBox").border.width, 2)
            // Any change removes the error; the keycap one is accepted.
            field.text = "1\uFE0F"
            compare(findInWindow("emojiHint").text, "Type or paste an emoji")
            field.text = "1\uFE0F\u20E3"
            keyClick(Qt.Key_Return)
            tryVerify(() => !visibleInWindow("emojiBox"))
            tryVerify(() => !visibleInWindow("iconGrid"))
            compare(screen.controller.iconKey, "emoji:1\uFE0F\u20E3")
            compare(findByName(screen, "iconCardSubtitle").text, "Emoji selected")
            // Cancel keeps the icon picker open.
            openIconPicker(screen)
            verify(findInWindow("iconTileEmoji").selected)
            mouseClick(findInWindow("iconTileEmoji"))
            tryVerify(() => visibleInWindow("emojiBox"), 3000)
            // Two emoji pasted: the field keeps one.
            findInWindow("emojiField").text = "\u{1F600}\u{1F525}"
            compare(findInWindow("emojiField").text, "\u{1F600}")
            mouseClick(findInWindow("emojiCancel"))
            tryVerify(() => !visibleInWindow("emojiBox"))
            verify(visibleInWindow("iconGrid"))
            compare(screen.controller.iconKey, "emoji:1\uFE0F\u20E3")
        }

        function test_domainErrorShowsSnackbarAndKeepsForm() {
            const a = TestLibrary.createCategory("A")
            const b = TestLibrary.createCategory("B", a)
            const screen = openForm({ categoryId: a })
            // Bypasses the picker (which would never offer B) to reach the
            // service's own rule.
            screen.controller.parentId = b
            mouseClick(findByName(screen, "formSave"))
            tryCompare(AppMessages, "snackbarVisible", true, 3000)
            compare(AppMessages.snackbarText, "A category cannot be moved into one of its own descendants.")
            verify(!formClosed())
            verify(!screen.controller.saving)
            verify(findByName(screen, "formSave").enabled)
        }

        function test_backDiscards() {
            const screen = openForm({})
            screen.controller.name = "Never saved"
            mouseClick(findByName(screen, "backButton"))
            tryVerify(formClosed, 3000)
            compare(storedList().length, 0)
        }
    }
}

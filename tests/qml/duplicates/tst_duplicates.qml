import QtQuick
import QtTest
import QtQuick.Controls
import Quillbox
import QuillboxTest

// The duplicates screen as the program shows it, over a temporary library:
// the groups worst first with their summary, the switch and the empty
// states, the proposed keeper, keeping one copy with its confirmation and
// undo, the keeper choice of untouched cards, the actions on single copies,
// merging a group with undo, a copy trashed elsewhere meanwhile, the
// keyboard, and Arabic.
Item {
    id: top
    width: 1000
    height: 1000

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
        name: "Duplicates"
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
        function findVisible(item, name) {
            if (!item || !item.visible)
                return null
            if (item.objectName === name)
                return item
            const kids = item.children
            for (let i = kids.length - 1; i >= 0; --i) {
                const found = findVisible(kids[i], name)
                if (found)
                    return found
            }
            return null
        }
        function screen() { return findVisible(app, "duplicatesScreen") }
        // Opens the screen and waits for its first report.
        function open() {
            router.pushNamed("duplicates")
            tryVerify(() => screen() !== null, 3000, "the duplicates screen did not open")
            const s = screen()
            tryVerify(() => s.controller.state !== "loading", 5000)
            waitForRendering(s)
            return s
        }
        // Waits for the report that follows an action.
        function settled(s, revision) {
            tryVerify(() => s.controller.revision > revision && !s.controller.busy, 5000, "no new report")
            waitForItemPolished(s.groupList)
        }
        // The drawn cards, top to bottom.
        function cards(s) {
            const kids = s.groupList.contentItem.children
            const out = []
            for (let i = 0; i < kids.length; ++i)
                if (kids[i].objectName.startsWith("duplicateCard_") && kids[i].visible && kids[i].index >= 0)
                    out.push(kids[i])
            out.sort((a, b) => a.index - b.index)
            return out
        }
        function cardTexts(s) {
            return cards(s).map(c => c.host.replace("\u200E", "") + " " + c.count)
        }
        // Cards of a replaced group are released a moment later: waits for the drawn ones.
        function compareCards(s, expected) {
            tryVerify(() => JSON.stringify(cardTexts(s)) === JSON.stringify(expected), 3000)
            compare(cardTexts(s), expected)
            // The cards that stay move up once the list is laid out again.
            waitForItemPolished(s.groupList)
        }
        function copyRow(card, i) { return card.copyRows.itemAt(i) }
        function selectedTitles(card) {
            const out = []
            for (let i = 0; i < card.copyRows.count; ++i)
                if (copyRow(card, i).selected)
                    out.push(copyRow(card, i).copy.title)
            return out
        }
        function cardWithHost(s, host) {
            return cards(s).find(c => c.host.replace("\u200E", "") === host) || null
        }
        function summary(s) { return findByName(s.groupList, "duplicatesSummary").text }
        function emptyTexts(s) {
            const empty = findByName(s, "duplicatesEmpty")
            if (!empty.visible)
                return null
            return { title: findByName(empty, "emptyTitle").text, message: empty.message }
        }
        // Answers the confirmation dialog with its own buttons.
        function answerConfirm(yes) {
            tryCompare(confirmSpy, "count", 1)
            confirmSpy.clear()
            const overlay = app.Overlay.overlay
            const name = yes ? "confirmAccept" : "confirmCancel"
            tryVerify(() => findVisible(overlay, name) !== null, 3000, "the dialog is not shown")
            const button = findVisible(overlay, name)
            waitForRendering(button)
            mouseClick(button)
            tryVerify(() => findVisible(overlay, "confirmAccept") === null, 3000, "the dialog stayed")
        }

        // Three copies of a.example (two in Work, one in Home), two of
        // b.example (both in Home) and one link of its own.
        function library() {
            const ids = {}
            ids.home = TestLibrary.createCategory("Home")
            ids.work = TestLibrary.createCategory("Work")
            ids.a1 = TestLibrary.createLink(ids.work, "A one", "https://a.example/")
            ids.b1 = TestLibrary.createLink(ids.home, "B one", "https://b.example/")
            ids.a2 = TestLibrary.createLink(ids.work, "A two", "https://A.example")
            ids.solo = TestLibrary.createLink(ids.home, "Solo", "https://solo.example/")
            ids.b2 = TestLibrary.createLink(ids.home, "B two", "https://b.example/#top")
            ids.a3 = TestLibrary.createLink(ids.home, "A three", "https://a.example/")
            return ids
        }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            TestLibrary.clear()
            TestLibrary.clearOpenedUrls()
            AppMessages.hideSnackbar()
            confirmSpy.clear()
        }
        function cleanup() {
            if (AppHost.language !== "en") {
                AppHost.localeController.setLocale("en")
                tryCompare(AppHost, "language", "en")
            }
            while (router.location === "/duplicates")
                router.pop()
            tryVerify(() => screen() === null, 3000, "the screen is still shown")
        }

        function test_groupsWorstFirstWithTheSummary() {
            const ids = library()
            const s = open()
            compare(s.controller.state, "groups")
            verify(!s.withinSwitch.value, "the switch starts off")
            compare(s.withinSwitch.label, "Only within the same category")
            compare(findByName(s, "pageTitle").text, "Duplicate links")
            compare(summary(s), "2 duplicates · 3 extra copies")
            compareCards(s, ["a.example 3", "b.example 2"])

            const a = cards(s)[0]
            compare(findByName(a, "cardCopies").text, "3 copies")
            compare(findByName(a, "keepButton").text, "Delete 2 copies")
            // Oldest first, each with its category and the day it was added.
            const titles = []
            for (let i = 0; i < a.copyRows.count; ++i)
                titles.push(copyRow(a, i).copy.title)
            compare(titles, ["A one", "A two", "A three"])
            compare(findByName(copyRow(a, 0), "copyCategory").text, "Work")
            compare(findByName(copyRow(a, 2), "copyCategory").text, "Home")
            const added = findByName(copyRow(a, 0), "copyAdded").text
            verify(added.startsWith("Added ") && added.indexOf(String(new Date().getFullYear())) > 0, added)
            compare(findByName(cards(s)[1], "keepButton").text, "Delete 1 copy")
        }

        function test_theSwitchChoosesTheListAndTheEmptyMessage_data() {
            return [
                { tag: "no duplicates at all", layout: "none", off: [], on: [] },
                { tag: "copies in different categories only", layout: "across", off: ["x.example 2"], on: [] },
                { tag: "three copies, two in one category", layout: "mixed",
                  off: ["a.example 3", "b.example 2"], on: ["a.example 2", "b.example 2"] },
            ]
        }
        function test_theSwitchChoosesTheListAndTheEmptyMessage(data) {
            if (data.layout === "none") {
                const c = TestLibrary.createCategory("Only")
                TestLibrary.createLink(c, "One", "https://one.example")
                TestLibrary.createLink(c, "Two", "https://two.example")
            } else if (data.layout === "across") {
                const c1 = TestLibrary.createCategory("First")
                const c2 = TestLibrary.createCategory("Second")
                TestLibrary.createLink(c1, "X", "https://x.example")
                TestLibrary.createLink(c2, "X again", "https://X.example/")
            } else {
                library()
            }
            const s = open()
            const check = (expected, within) => {
                if (expected.length === 0) {
                    compare(s.controller.state, "empty")
                    compare(emptyTexts(s), {
                        title: "No duplicates found",
                        message: within ? "No category holds the same link twice. Turn this off to also see copies filed in different categories."
                                        : "Every link in your library is unique."
                    })
                    verify(!s.groupList.visible)
                } else {
                    compare(s.controller.state, "groups")
                    compareCards(s, expected)
                    verify(!findByName(s, "duplicatesEmpty").visible)
                }
            }
            check(data.off, false)
            mouseClick(s.withinSwitch)
            verify(s.controller.withinCategories)
            check(data.on, true)
            mouseClick(s.withinSwitch)
            check(data.off, false)
            // Opened again, the switch is off: it is not stored.
            mouseClick(s.withinSwitch)
            router.pop()
            tryVerify(() => screen() === null, 3000)
            verify(!open().withinSwitch.value)
        }

        function test_theProposedKeeper() {
            const c = TestLibrary.createCategory("Reading")
            const old = TestLibrary.createLink(c, "Old with notes", "https://k.example", "notes")
            TestLibrary.createLink(c, "Middle", "https://k.example")
            const newest = TestLibrary.createLink(c, "Newest", "https://k.example")
            TestLibrary.setFavorite(newest, true)
            // Among non-favourites a description beats age.
            TestLibrary.createLink(c, "Plain", "https://d.example")
            TestLibrary.createLink(c, "Described", "https://d.example", "why it matters")
            const s = open()
            const k = cardWithHost(s, "k.example")
            compare(selectedTitles(k), ["Newest"])
            verify(findByName(copyRow(k, 2), "copyFavorite").visible, "the favourite shows its star")
            verify(!findByName(copyRow(k, 0), "copyFavorite").visible)
            compare(copyRow(k, 2).Accessible.checked, true)
            compare(selectedTitles(cardWithHost(s, "d.example")), ["Described"])
            void old
        }

        function test_keepTrashesTheOthersWithUndo() {
            const ids = library()
            const s = open()
            const a = cards(s)[0]
            compare(selectedTitles(a), ["A one"])
            // The user keeps the second copy instead.
            mouseClick(copyRow(a, 1))
            compare(selectedTitles(a), ["A two"])
            const revision = s.controller.revision
            mouseClick(a.keepButton)
            tryCompare(confirmSpy, "count", 1)
            compare(confirmSpy.signalArguments[0][1], "Keep only the selected copy?")
            compare(confirmSpy.signalArguments[0][2], "The other copies move to Trash. You can undo this.")
            compare(confirmSpy.signalArguments[0][3], "Delete")
            answerConfirm(true)
            settled(s, revision)
            verify(TestLibrary.link(ids.a1).deleted)
            verify(!TestLibrary.link(ids.a2).deleted)
            verify(TestLibrary.link(ids.a3).deleted)
            compareCards(s, ["b.example 2"])
            compare(summary(s), "1 duplicate · 1 extra copy")
            verify(AppMessages.snackbarVisible)
            compare(AppMessages.snackbarText, "2 items moved to Trash")
            compare(AppMessages.snackbarActionLabel, "Undo")

            const afterKeep = s.controller.revision
            AppMessages.triggerSnackbarAction()
            settled(s, afterKeep)
            verify(!TestLibrary.link(ids.a1).deleted)
            verify(!TestLibrary.link(ids.a3).deleted)
            compareCards(s, ["a.example 3", "b.example 2"])
            // The group came back as a new card: the proposal again.
            compare(selectedTitles(cards(s)[0]), ["A one"])
        }

        function test_cancelChangesNothing() {
            library()
            const s = open()
            const before = TestLibrary.dump()
            const revision = s.controller.revision
            mouseClick(cards(s)[1].keepButton)
            answerConfirm(false)
            TestLibrary.settle(200)
            compare(TestLibrary.dump(), before)
            compare(s.controller.revision, revision)
            compareCards(s, ["a.example 3", "b.example 2"])
            verify(!AppMessages.snackbarVisible)
        }

        function test_anUntouchedCardKeepsItsChoice() {
            const ids = library()
            const s = open()
            const b = cardWithHost(s, "b.example")
            mouseClick(copyRow(b, 1))
            compare(selectedTitles(b), ["B two"])
            const revision = s.controller.revision
            mouseClick(cardWithHost(s, "a.example").keepButton)
            answerConfirm(true)
            settled(s, revision)
            compareCards(s, ["b.example 2"])
            compare(selectedTitles(cardWithHost(s, "b.example")), ["B two"])
            // The choice goes into the keep action.
            const next = s.controller.revision
            mouseClick(cardWithHost(s, "b.example").keepButton)
            answerConfirm(true)
            settled(s, next)
            verify(TestLibrary.link(ids.b1).deleted)
            verify(!TestLibrary.link(ids.b2).deleted)
            compare(s.controller.state, "empty")
        }

        function test_aChangedCardStartsFromTheProposal() {
            const ids = library()
            const s = open()
            const a = cardWithHost(s, "a.example")
            mouseClick(copyRow(a, 2))
            compare(selectedTitles(a), ["A three"])
            // Trashing one copy changes the group: the choice is dropped.
            const revision = s.controller.revision
            mouseClick(copyRow(a, 1).deleteButton)
            settled(s, revision)
            tryVerify(() => cardWithHost(s, "a.example") && cardWithHost(s, "a.example").count === 2, 3000)
            compare(selectedTitles(cardWithHost(s, "a.example")), ["A one"])
            verify(TestLibrary.link(ids.a2).deleted)
        }

        function test_deletingOneCopyRemovesItLive() {
            const ids = library()
            const s = open()
            const revision = s.controller.revision
            mouseClick(copyRow(cardWithHost(s, "b.example"), 0).deleteButton)
            settled(s, revision)
            verify(TestLibrary.link(ids.b1).deleted)
            compareCards(s, ["a.example 3"])
            compare(AppMessages.snackbarText, "1 item moved to Trash")
            compare(AppMessages.snackbarActionLabel, "Undo")
            const afterDelete = s.controller.revision
            AppMessages.triggerSnackbarAction()
            settled(s, afterDelete)
            verify(!TestLibrary.link(ids.b1).deleted)
            compareCards(s, ["a.example 3", "b.example 2"])
        }

        function test_aCopyTrashedElsewhereIsSkipped() {
            const ids = library()
            const s = open()
            // The screen does not follow changes made elsewhere.
            TestLibrary.trashLink(ids.a2)
            TestLibrary.settle(100)
            compareCards(s, ["a.example 3", "b.example 2"])
            const revision = s.controller.revision
            mouseClick(cardWithHost(s, "a.example").keepButton)
            answerConfirm(true)
            settled(s, revision)
            compare(AppMessages.snackbarText, "1 item moved to Trash")
            verify(TestLibrary.link(ids.a3).deleted)
            verify(!TestLibrary.link(ids.a1).deleted)
            compareCards(s, ["b.example 2"])
            // Undo brings back only what this action trashed.
            const afterKeep = s.controller.revision
            AppMessages.triggerSnackbarAction()
            settled(s, afterKeep)
            verify(!TestLibrary.link(ids.a3).deleted)
            verify(TestLibrary.link(ids.a2).deleted)
            compareCards(s, ["a.example 2", "b.example 2"])
        }

        // The merge dialog shown for a card, once it is drawn.
        function mergeDialog() {
            const overlay = app.Overlay.overlay
            tryVerify(() => findVisible(overlay, "mergeAccept") !== null, 3000, "the merge dialog is not shown")
            const accept = findVisible(overlay, "mergeAccept")
            waitForRendering(accept)
            return overlay
        }
        function mergeDialogGone() {
            tryVerify(() => findVisible(app.Overlay.overlay, "mergeAccept") === null, 3000, "the dialog stayed")
        }

        function test_mergeWithTheDefaultsAndUndo() {
            const ids = library()
            TestLibrary.setFavorite(ids.a3, true)
            const s = open()
            const before = TestLibrary.dump()
            const a = cardWithHost(s, "a.example")
            compare(a.mergeButton.text, "Merge")
            // Two presses: Merge on the card, Enter in the dialog.
            mouseClick(a.mergeButton)
            const overlay = mergeDialog()
            compare(findVisible(overlay, "mergeTitle").text, "Merge copies")
            // The oldest stays, where it is.
            verify(findVisible(overlay, "mergeKeeper_0").selected)
            verify(!findVisible(overlay, "mergeKeeper_2").selected)
            compare(findVisible(overlay, "mergeCategory_0").label, "Work")
            verify(findVisible(overlay, "mergeCategory_0").selected)
            verify(findVisible(overlay, "mergeAccept").activeFocus, "Merge has the focus")
            const revision = s.controller.revision
            keyClick(Qt.Key_Return)
            mergeDialogGone()
            settled(s, revision)
            compareCards(s, ["b.example 2"])
            const kept = TestLibrary.link(ids.a1)
            verify(!kept.deleted)
            verify(kept.isFavorite, "a favourite copy makes the kept one a favourite")
            compare(kept.categoryId, ids.work)
            verify(TestLibrary.link(ids.a2).deleted)
            verify(TestLibrary.link(ids.a3).deleted)
            compare(AppMessages.snackbarText, "3 copies merged into one")
            compare(AppMessages.snackbarActionLabel, "Undo")

            const afterMerge = s.controller.revision
            AppMessages.triggerSnackbarAction()
            settled(s, afterMerge)
            compareCards(s, ["a.example 3", "b.example 2"])
            compare(TestLibrary.dump(), before)
        }

        function test_mergeIntoAnotherCopyAndCategory() {
            const ids = library()
            const s = open()
            const a = cardWithHost(s, "a.example")
            mouseClick(a.mergeButton)
            const overlay = mergeDialog()
            // The third copy (in Home) stays: the category follows it...
            mouseClick(findVisible(overlay, "mergeKeeper_2"))
            verify(findVisible(overlay, "mergeKeeper_2").selected)
            compare(findVisible(overlay, "mergeCategory_1").label, "Home")
            verify(findVisible(overlay, "mergeCategory_1").selected)
            // ...until one is picked.
            mouseClick(findVisible(overlay, "mergeCategory_0"))
            mouseClick(findVisible(overlay, "mergeKeeper_1"))
            verify(findVisible(overlay, "mergeCategory_0").selected)
            mouseClick(findVisible(overlay, "mergeKeeper_2"))
            const revision = s.controller.revision
            mouseClick(findVisible(overlay, "mergeAccept"))
            mergeDialogGone()
            settled(s, revision)
            const kept = TestLibrary.link(ids.a3)
            verify(!kept.deleted)
            compare(kept.categoryId, ids.work)
            verify(TestLibrary.link(ids.a1).deleted)
            verify(TestLibrary.link(ids.a2).deleted)
            compareCards(s, ["b.example 2"])
        }

        function test_aCancelledMergeChangesNothing() {
            library()
            const s = open()
            const before = TestLibrary.dump()
            const revision = s.controller.revision
            const b = cardWithHost(s, "b.example")
            mouseClick(b.mergeButton)
            const overlay = mergeDialog()
            // Names for screen readers.
            compare(findVisible(overlay, "mergeKeeper_0").Accessible.name, "B one · Home")
            compare(findVisible(overlay, "mergeAccept").Accessible.name, "Merge")
            // Tab walks the choices and the buttons without leaving the dialog.
            findVisible(overlay, "mergeKeeper_0").forceActiveFocus(Qt.TabFocusReason)
            const walk = ["mergeKeeper_1", "mergeCategory_0", "mergeOtherCategory", "mergeCancel", "mergeAccept"]
            for (let i = 0; i < walk.length; ++i) {
                keyClick(Qt.Key_Tab)
                verify(findVisible(overlay, walk[i]).activeFocus, "Tab step " + i + " should reach " + walk[i])
            }
            keyClick(Qt.Key_Escape)
            mergeDialogGone()
            verify(screen() !== null, "Escape closed only the dialog")
            mouseClick(b.mergeButton)
            mouseClick(findVisible(mergeDialog(), "mergeCancel"))
            mergeDialogGone()
            TestLibrary.settle(200)
            compare(TestLibrary.dump(), before)
            compare(s.controller.revision, revision)
            verify(!AppMessages.snackbarVisible)
        }

        function test_openingAndMovingOneCopy() {
            const ids = library()
            const s = open()
            const a = cardWithHost(s, "a.example")
            mouseClick(copyRow(a, 2).openButton)
            tryVerify(() => TestLibrary.openedUrls().indexOf("https://a.example/") >= 0, 3000)
            tryVerify(() => TestLibrary.link(ids.a3).openCount === 1, 3000, "the open is counted")

            // The Home copy moves to Work through the category picker; then
            // Work holds all three.
            let asked = null
            const record = (options, answer) => { asked = options }
            CategoryPicker.requested.connect(record)
            const revision = s.controller.revision
            mouseClick(copyRow(a, 2).moveButton)
            CategoryPicker.requested.disconnect(record)
            verify(asked !== null)
            compare(asked.blockedIds, [ids.home])
            const host = findByName(app, "categoryPickerHost")
            tryVerify(() => findVisible(app.Overlay.overlay, "categoryPickerPanel") !== null, 3000, "no picker")
            host.finish({ topLevel: false, categoryId: ids.work })
            settled(s, revision)
            compare(TestLibrary.link(ids.a3).categoryId, ids.work)
            compare(findByName(copyRow(cardWithHost(s, "a.example"), 2), "copyCategory").text, "Work")
            mouseClick(s.withinSwitch)
            compareCards(s, ["a.example 3", "b.example 2"])

            // A dismissed picker moves nothing.
            const before = s.controller.revision
            mouseClick(copyRow(cardWithHost(s, "b.example"), 0).moveButton)
            tryVerify(() => findVisible(app.Overlay.overlay, "categoryPickerPanel") !== null, 3000, "no picker")
            keyClick(Qt.Key_Escape)
            tryVerify(() => findVisible(app.Overlay.overlay, "categoryPickerPanel") === null, 3000)
            TestLibrary.settle(100)
            compare(s.controller.revision, before)
            compare(TestLibrary.link(ids.b1).categoryId, ids.home)
            verify(screen() !== null, "Escape closed only the picker")
        }

        function test_keyboard() {
            const ids = library()
            router.pushNamed("duplicates")
            tryVerify(() => screen() !== null && screen().controller.state === "groups", 5000)
            const s = screen()
            tryVerify(() => s.activeFocus, 3000)
            // The list makes its cards when it is laid out for a frame, after
            // the groups have arrived: the walk needs the first card made.
            let a = null
            tryVerify(() => (a = cardWithHost(s, "a.example")) !== null && a.copyRows.count > 0, 3000,
                      "the first group's card is not made")
            // Tab: back, the switch, then each copy with its three actions, then the keep button.
            const order = [findByName(s, "duplicatesBack"), s.withinSwitch]
            for (let i = 0; i < a.copyRows.count; ++i) {
                const row = copyRow(a, i)
                order.push(row, row.openButton, row.moveButton, row.deleteButton)
            }
            order.push(a.keepButton, a.mergeButton)
            for (let i = 0; i < order.length; ++i) {
                keyClick(Qt.Key_Tab)
                verify(order[i].activeFocus, "Tab step " + i + " reached " + order[i].objectName)
            }
            // Screen-reader names of the icon buttons.
            const row = copyRow(a, 0)
            compare(row.openButton.Accessible.name, "Open link")
            compare(row.moveButton.Accessible.name, "Move")
            compare(row.deleteButton.Accessible.name, "Move to Trash")
            compare(findByName(s, "duplicatesBack").Accessible.name, "Back")
            compare(row.Accessible.role, Accessible.RadioButton)

            // The arrows and Space choose the radio.
            copyRow(a, 0).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Down)
            compare(selectedTitles(a), ["A two"])
            verify(copyRow(a, 1).activeFocus)
            keyClick(Qt.Key_Down)
            compare(selectedTitles(a), ["A three"])
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            compare(selectedTitles(a), ["A one"])
            copyRow(a, 2).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(selectedTitles(a), ["A three"])

            // The switch by Space; Enter on the keep button asks.
            s.withinSwitch.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(s.controller.withinCategories)
            keyClick(Qt.Key_Space)
            verify(!s.controller.withinCategories)
            // The card came back with the choice made on it.
            compareCards(s, ["a.example 3", "b.example 2"])
            compare(selectedTitles(cards(s)[0]), ["A three"])
            cards(s)[0].keepButton.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            answerConfirm(false)

            // After a keep the focus stays on the screen, and Escape leaves.
            const revision = s.controller.revision
            mouseClick(cardWithHost(s, "b.example").keepButton)
            answerConfirm(true)
            settled(s, revision)
            tryVerify(() => s.activeFocus || Window.activeFocusItem !== null)
            keyClick(Qt.Key_Escape)
            tryVerify(() => router.location !== "/duplicates", 3000, "Escape did not leave")
            void ids
        }

        function test_arabic() {
            library()
            AppHost.localeController.setLocale("ar")
            tryCompare(AppHost, "language", "ar")
            const s = open()
            verify(s.LayoutMirroring.enabled)
            compare(findByName(s, "pageTitle").text, "الروابط المكررة")
            compare(summary(s), "تكراران · 3 نسخ إضافية")
            const a = cards(s)[0]
            compare(findByName(a, "cardCopies").text, "3 نسخ")
            compare(a.keepButton.text, "حذف نسختين")
            compare(a.mergeButton.text, "دمج")
            compare(findByName(cards(s)[1], "keepButton").text, "حذف نسخة واحدة")
            const added = findByName(copyRow(a, 0), "copyAdded").text
            verify(added.indexOf("Added") < 0, added)
            // Mirrored: the radio sits at the right, the actions at the left.
            const row = copyRow(a, 0)
            const radio = findByName(row, "radioIndicator")
            verify(radio.mapToItem(row, 0, 0).x > row.deleteButton.mapToItem(row, 0, 0).x)
            // Switched back while the screen is open: every text follows,
            // the ones made in C++ too.
            AppHost.localeController.setLocale("en")
            tryCompare(AppHost, "language", "en")
            compare(summary(s), "2 duplicates · 3 extra copies")
            compare(findByName(cards(s)[0], "cardCopies").text, "3 copies")
            verify(findByName(copyRow(cards(s)[0], 0), "copyAdded").text.indexOf("Added") >= 0)
        }
    }
}

import QtQuick
import QtTest
import Quillbox
import QuillboxTest

// The trash screen as the program shows it, over a temporary library: the
// sections in order of deletion with the days left and the deletion date,
// restore with the services' rules, deleting one item and emptying the trash
// behind a confirmation (and cancelling it), the empty and error states, the
// keyboard, and Arabic.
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
        name: "Trash"
        when: windowShown

        readonly property var router: AppHost.router
        readonly property real day: 86400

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
        function visibleInWindow(name) { return findVisible(top.Window.window.contentItem, name) }
        function screen() { return findVisible(app, "trashScreen") }
        function openTrash() {
            router.pushNamed("trash")
            tryVerify(() => screen() !== null && screen().model.state !== "loading", 3000, "the trash did not open")
            return screen()
        }
        // The drawn rows, top to bottom.
        function rows(s) {
            const kids = s.list.contentItem.children
            const out = []
            for (let i = 0; i < kids.length; ++i)
                if (kids[i].objectName.startsWith("trashRow_") && kids[i].visible)
                    out.push(kids[i])
            out.sort((a, b) => a.index - b.index)
            return out
        }
        function rowTexts(s) {
            return rows(s).map(r => r.isHeader ? r.kind : r.kind + ":" + r.name)
        }
        function compareRows(s, expected) {
            tryVerify(() => JSON.stringify(rowTexts(s)) === JSON.stringify(expected), 3000)
            compare(rowTexts(s), expected)
        }
        // The same, where items deleted in one operation (one deletion
        // time) may come in either order.
        function compareRowSet(s, expected) {
            tryVerify(() => JSON.stringify(rowTexts(s).slice().sort()) === JSON.stringify(expected.slice().sort()), 3000)
        }
        function row(s, name) {
            const all = rows(s)
            for (let i = 0; i < all.length; ++i)
                if (!all[i].isHeader && all[i].name === name)
                    return all[i].body
            return null
        }
        // A click on something that just appeared waits for the frame that
        // draws it: on a busy machine an earlier click can miss it.
        function clickWhenDrawn(item) {
            verify(item !== null)
            waitForRendering(item)
            mouseClick(item)
        }
        function answerDialog(yes) {
            tryVerify(() => visibleInWindow("confirmAccept") !== null, 3000, "the confirmation did not open")
            const button = visibleInWindow(yes ? "confirmAccept" : "confirmCancel")
            clickWhenDrawn(button)
            tryVerify(() => visibleInWindow("confirmAccept") === null, 3000)
        }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            TestLibrary.clear()
            AppMessages.hideSnackbar()
            AppHost.localeController.setLocale("en")
            router.go("/settings")
            confirmSpy.clear()
            TestLibrary.settle()
        }
        function cleanup() {
            AppHost.localeController.setLocale("en")
            router.go("/settings")
            TestLibrary.settle()
        }

        // Two trashed categories and three trashed links at chosen ages.
        function sampleTrash() {
            const live = TestLibrary.createCategory("Live", "", "", "")
            const recent = TestLibrary.createCategory("Recent folder", "", "#FF3B5BDB", "book")
            const old = TestLibrary.createCategory("Old folder")
            const fresh = TestLibrary.createLink(live, "Fresh link", "https://fresh.example/")
            const nearly = TestLibrary.createLink(live, "Nearly gone", "https://nearly.example/")
            const overdue = TestLibrary.createLink(live, "Overdue", "https://overdue.example/")
            TestLibrary.trashAgo("category", recent, day)
            TestLibrary.trashAgo("category", old, 10 * day)
            TestLibrary.trashAgo("link", fresh, day / 10)
            TestLibrary.trashAgo("link", nearly, 30 * day)
            TestLibrary.trashAgo("link", overdue, 33 * day)
            return { live: live, recent: recent, old: old, fresh: fresh, nearly: nearly, overdue: overdue }
        }

        function test_sectionsDaysLeftAndDates() {
            sampleTrash()
            const s = openTrash()
            compare(s.model.state, "list")
            compareRows(s, ["categoriesHeader", "category:Recent folder", "category:Old folder",
                            "linksHeader", "link:Fresh link", "link:Nearly gone", "link:Overdue"])
            // 29.9 days left shows 29; exactly 30 days passed and past 30
            // days are still listed until the next start-up purges them.
            compare(row(s, "Fresh link").daysText.text, "29 days left")
            compare(row(s, "Recent folder").daysText.text, "28 days left")
            compare(row(s, "Old folder").daysText.text, "19 days left")
            compare(row(s, "Nearly gone").daysText.text, "Deletes today")
            compare(row(s, "Overdue").daysText.text, "Deletes today")
            compare(row(s, "Fresh link").daysText.color, Theme.primary)
            // The date 30 days after the deletion, in the locale's medium form
            // (the suite runs in UTC).
            const months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
            const due = new Date(Date.now() + 29.9 * day * 1000)
            compare(row(s, "Fresh link").dateText.text,
                    "Deletes on " + months[due.getUTCMonth()] + " " + due.getUTCDate() + ", " + due.getUTCFullYear())
            verify(s.list.footerItem.height === 24)
            verify(findVisible(s, "emptyTrashButton") !== null)
        }

        function test_restoreCategoryUnderNearestLiveAncestor() {
            const a = TestLibrary.createCategory("A")
            const b = TestLibrary.createCategory("B", a)
            const c = TestLibrary.createCategory("C", b)
            TestLibrary.trashCategory(b)
            const s = openTrash()
            compareRowSet(s, ["categoriesHeader", "category:B", "category:C"])
            clickWhenDrawn(row(s, "C").restoreButton)
            tryCompare(AppMessages, "snackbarText", "Restored")
            compare(AppMessages.snackbarTone, "success")
            compareRows(s, ["categoriesHeader", "category:B"])
            const restored = TestLibrary.category(c)
            compare(restored.parentId, a)
            compare(restored.deleted, false)
            compare(TestLibrary.category(b).deleted, true)

            // With no live ancestor at all it goes to the top level.
            const lone = TestLibrary.createCategory("Lone")
            const child = TestLibrary.createCategory("Child", lone)
            TestLibrary.trashCategory(lone)
            compareRowSet(s, ["categoriesHeader", "category:Lone", "category:Child", "category:B"])
            compare(rowTexts(s)[3], "category:B")
            clickWhenDrawn(row(s, "Child").restoreButton)
            tryVerify(() => !TestLibrary.category(child).deleted)
            compare(TestLibrary.category(child).parentId, "")
        }

        function test_restoreLinkWhoseCategoryIsTrashed() {
            const a = TestLibrary.createCategory("A")
            const b = TestLibrary.createCategory("B", a)
            const link = TestLibrary.createLink(b, "Inside B", "https://b.example/")
            TestLibrary.trashCategory(b)
            const s = openTrash()
            compareRows(s, ["categoriesHeader", "category:B", "linksHeader", "link:Inside B"])
            clickWhenDrawn(row(s, "Inside B").restoreButton)
            tryCompare(AppMessages, "snackbarText", "Restored")
            compareRows(s, ["categoriesHeader", "category:B"])
            const stored = TestLibrary.link(link)
            compare(stored.deleted, false)
            compare(stored.categoryId, a)
        }

        function test_deletePermanentlyAsksFirst() {
            const cat = TestLibrary.createCategory("Gone for good")
            const inside = TestLibrary.createLink(cat, "Its link", "https://its.example/")
            TestLibrary.setViewPreference("category:" + cat, "sort", "name:desc")
            TestLibrary.setViewPreference("home", "sort", "name:asc")
            TestLibrary.trashCategory(cat)
            const s = openTrash()
            compareRows(s, ["categoriesHeader", "category:Gone for good", "linksHeader", "link:Its link"])
            const before = TestLibrary.dump()

            // Cancel changes nothing.
            clickWhenDrawn(row(s, "Gone for good").deleteButton)
            tryCompare(confirmSpy, "count", 1)
            compare(confirmSpy.signalArguments[0][1], "Delete permanently?")
            compare(confirmSpy.signalArguments[0][2], "This item will be permanently deleted. This can't be undone.")
            compare(confirmSpy.signalArguments[0][3], "Delete permanently")
            answerDialog(false)
            TestLibrary.settle(100)
            compare(TestLibrary.dump(), before)

            // Confirmed: the category and its view choices go; its link stays
            // in the Links section.
            clickWhenDrawn(row(s, "Gone for good").deleteButton)
            answerDialog(true)
            compareRows(s, ["linksHeader", "link:Its link"])
            compare(TestLibrary.category(cat).exists, false)
            compare(TestLibrary.viewPreferenceKeys(), ["home"])
            compare(TestLibrary.link(inside).deleted, true)

            clickWhenDrawn(row(s, "Its link").deleteButton)
            answerDialog(true)
            tryCompare(s.model, "state", "empty")
            compare(Object.keys(TestLibrary.link(inside)).length, 0)
        }

        function test_emptyTrashAsksFirst() {
            const live = TestLibrary.createCategory("Live")
            const keep = TestLibrary.createLink(live, "Keep", "https://keep.example/")
            TestLibrary.trashLink(TestLibrary.createLink(live, "T1", "https://t1.example/"))
            TestLibrary.trashLink(TestLibrary.createLink(live, "T2", "https://t2.example/"))
            const s = openTrash()
            const button = findVisible(s, "emptyTrashButton")
            verify(button !== null)
            compare(button.tooltip, "Empty Trash")
            const before = TestLibrary.dump()

            clickWhenDrawn(button)
            tryCompare(confirmSpy, "count", 1)
            compare(confirmSpy.signalArguments[0][1], "Empty Trash?")
            compare(confirmSpy.signalArguments[0][2], "All items in Trash will be permanently deleted. This can't be undone.")
            compare(confirmSpy.signalArguments[0][3], "Empty Trash")
            // Escape dismisses: the same as Cancel.
            tryVerify(() => visibleInWindow("confirmAccept") !== null, 3000)
            keyClick(Qt.Key_Escape)
            tryVerify(() => visibleInWindow("confirmAccept") === null, 3000)
            TestLibrary.settle(100)
            compare(TestLibrary.dump(), before)
            verify(screen() !== null, "Escape closed the dialog, not the screen")

            clickWhenDrawn(button)
            answerDialog(true)
            tryCompare(s.model, "state", "empty")
            verify(findVisible(s, "emptyTrashButton") === null)
            compare(TestLibrary.link(keep).deleted, false)
            compare(TestLibrary.linksIn(live).length, 1)
        }

        function test_emptyState() {
            TestLibrary.createCategory("Live")
            const s = openTrash()
            compare(s.model.state, "empty")
            const empty = findVisible(s, "trashEmpty")
            verify(empty !== null)
            compare(empty.title, "Trash is empty")
            compare(empty.message, "Deleted categories and links stay here for 30 days.")
            verify(findVisible(s, "emptyTrashButton") === null)
            verify(findVisible(s, "trashList") === null)
        }

        function test_errorState() {
            const live = TestLibrary.createCategory("Live")
            const link = TestLibrary.createLink(live, "Broken", "https://broken.example/")
            TestLibrary.trashLink(link)
            TestLibrary.setRawDeletedAt("link", link, "not a time")
            const s = openTrash()
            tryCompare(s.model, "state", "failed")
            const error = findVisible(s, "trashError")
            verify(error !== null)
            compare(error.title, "Something went wrong")
            verify(findVisible(s, "emptyTrashButton") === null)
            // Readable again: the list comes back by itself.
            TestLibrary.trashAgo("link", link, day)
            tryCompare(s.model, "state", "list")
        }

        // The list keeps its place while rows above and below it come and go.
        function test_scrollPositionKeptOnRefresh() {
            const live = TestLibrary.createCategory("Live")
            const ids = TestLibrary.createTrashedLinks(live, 60)
            const s = openTrash()
            tryCompare(s.model, "linkCount", 60)
            s.list.positionViewAtIndex(30, ListView.Beginning)
            TestLibrary.settle(50)
            const nameAtTop = () => {
                const item = s.list.itemAtIndex(s.list.indexAt(s.list.width / 2, s.list.contentY + 10))
                return item ? item.name : ""
            }
            const topName = nameAtTop()
            verify(topName !== "")
            // A link trashed now goes in above the view; one far below is restored.
            const newest = TestLibrary.createLink(live, "Newest", "https://newest.example/")
            TestLibrary.trashLink(newest)
            TestLibrary.restoreLink(ids[ids.length - 1])
            tryVerify(() => s.model.rows.indexOfId(newest) === 1 && s.model.rows.indexOfId(ids[ids.length - 1]) < 0)
            TestLibrary.settle(100)
            compare(s.model.linkCount, 60)
            compare(nameAtTop(), topName)
        }

        function test_keyboardReachesEveryControlAndLeaves() {
            const live = TestLibrary.createCategory("Live")
            TestLibrary.trashLink(TestLibrary.createLink(live, "Only", "https://only.example/"))
            const s = openTrash()
            compareRows(s, ["linksHeader", "link:Only"])
            tryVerify(() => s.activeFocus || s.model.state === "list")
            const wanted = ["backButton", "emptyTrashButton", "restoreButton", "deletePermanentlyButton"]
            const reached = []
            for (let i = 0; i < 8 && reached.length < wanted.length; ++i) {
                keyClick(Qt.Key_Tab)
                const item = top.Window.window.activeFocusItem
                if (item && wanted.indexOf(item.objectName) >= 0 && reached.indexOf(item.objectName) < 0)
                    reached.push(item.objectName)
            }
            compare(reached.sort(), wanted.slice().sort())
            for (let j = 0; j < wanted.length; ++j)
                verify(visibleInWindow(wanted[j]).Accessible.name !== "", wanted[j] + " has a name")
            keyClick(Qt.Key_Escape)
            tryCompare(router, "location", "/settings")
        }

        // The rows by keyboard: Tab stops at one row of the list (then its
        // buttons, then out); Down goes through all 30, each in view, past
        // the rows drawn first; End and Home reach the ends.
        function test_keysReachEveryRowInView() {
            const live = TestLibrary.createCategory("Live")
            TestLibrary.createTrashedLinks(live, 30)
            const s = openTrash()
            tryCompare(s.model, "linkCount", 30)
            waitForItemPolished(s.list)
            const focusedRow = () => {
                for (let p = top.Window.window.activeFocusItem; p; p = p.parent)
                    if (p.keyboardListRole === "trashItem")
                        return p
                return null
            }
            const inView = item => {
                const at = item.mapToItem(s.list, 0, 0)
                return at.y >= -1 && at.y + item.height <= s.list.height + 1
            }
            s.forceActiveFocus()
            // One round of Tab through the screen: one row among its stops.
            const rowsReached = []
            for (let i = 0; i < 14; ++i) {
                keyClick(Qt.Key_Tab)
                const item = top.Window.window.activeFocusItem
                if (item && item.keyboardListRole === "trashItem" && rowsReached.indexOf(item) < 0)
                    rowsReached.push(item)
            }
            compare(rowsReached.length, 1, "Tab stopped at " + rowsReached.length + " rows")
            rowsReached[0].forceActiveFocus(Qt.TabFocusReason)
            for (let i = 0; i < 29; ++i) {
                keyClick(Qt.Key_Down)
                const row = focusedRow()
                verify(row !== null, "Down " + (i + 1) + " left the rows")
                verify(inView(row), "row " + (i + 2) + " of 30 is out of view")
            }
            const last = focusedRow()
            verify(last.mapToItem(s.list.contentItem, 0, 0).y - s.list.originY > s.list.height,
                   "the list did not scroll along")
            keyClick(Qt.Key_Down)
            verify(focusedRow() === last, "Down past the last row")
            keyClick(Qt.Key_Home)
            verify(inView(focusedRow()))
            verify(focusedRow().mapToItem(s.list.contentItem, 0, 0).y - s.list.originY < s.list.height)
            keyClick(Qt.Key_End)
            verify(inView(focusedRow()))
            keyClick(Qt.Key_Tab)
            compare(top.Window.window.activeFocusItem.objectName, "restoreButton")
            verify(inView(top.Window.window.activeFocusItem))
        }

        function test_openedFromSettingsAndBack() {
            router.go("/settings")
            tryVerify(() => findVisible(app, "trashTile") !== null)
            findVisible(app, "trashTile").clicked()
            tryVerify(() => screen() !== null, 3000)
            compare(router.location, "/trash")
            mouseClick(findVisible(screen(), "backButton"))
            tryCompare(router, "location", "/settings")
        }

        function test_arabic() {
            sampleTrash()
            AppHost.localeController.setLocale("ar")
            const s = openTrash()
            tryVerify(() => row(s, "Fresh link") !== null)
            verify(s.LayoutMirroring.enabled)
            compare(findVisible(s, "trashTitle").text, "سلة المهملات")
            compare(row(s, "Fresh link").daysText.text, "بقي 29 يومًا")
            compare(row(s, "Nearly gone").daysText.text, "يُحذف اليوم")
            verify(row(s, "Fresh link").dateText.text.startsWith("يُحذف في "))
            compare(row(s, "Fresh link").restoreButton.tooltip, "استعادة")
            compare(row(s, "Fresh link").deleteButton.tooltip, "حذف نهائيًا")
            // Mirrored: the buttons sit on the left, the icon on the right.
            const r = row(s, "Fresh link")
            verify(r.restoreButton.mapToItem(s, 0, 0).x < s.width / 2)
        }
    }
}

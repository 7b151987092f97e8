import QtQuick
import QtQuick.Controls
import QtTest
import Quillbox
import QuillboxTest

// The usage-list screens as the program shows them, over the real services:
// which list each route shows (an unknown slug shows the recently opened
// links), their order and how it follows openings made on the screen
// itself, links never opened or in the trash left out, categories that open
// in place of the list, the empty state, and the way out.
Item {
    id: top
    width: 1000
    height: 700

    AppRoot {
        id: app
        anchors.fill: parent
    }

    TestCase {
        name: "UsageLists"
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
        function screen() { return findByName(app, "usageListScreen") }
        function openList(slug) {
            router.pushNamed("usageList", { list: slug })
            tryVerify(() => screen() !== null && screen().visible && screen().slug === slug, 3000)
            const s = screen()
            waitForRendering(s)
            return s
        }
        // The ids of the rows, top to bottom.
        function order(s, ids) {
            const shown = ids.filter(id => s.model.indexOfId(id) >= 0)
            shown.sort((a, b) => s.model.indexOfId(a) - s.model.indexOfId(b))
            return shown
        }
        function row(s, id) {
            let found = null
            tryVerify(() => (found = findByName(s.list.contentItem, "usageRow_" + id)) !== null, 3000,
                      "no row for " + id)
            waitForRendering(found)
            return found
        }
        // Opens a link as a tap on its row does, and waits until it counted.
        function open(id) {
            const before = TestLibrary.link(id).openCount
            LinkActions.openLink(TestLibrary.link(id))
            tryVerify(() => TestLibrary.link(id).openCount === before + 1, 3000)
            TestLibrary.settle(20)
        }

        property string cat: ""
        property var links: ({})

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            TestLibrary.clear()
            CategoryActions.dismissWelcome()
            AppMessages.hideSnackbar()
            router.selectBranch(0)
            router.selectBranch(0)
            TestLibrary.clearOpenedUrls()
            cat = TestLibrary.createCategory("Reading")
            links = {
                once: TestLibrary.createLink(cat, "Opened once", "https://once.example/"),
                thrice: TestLibrary.createLink(cat, "Opened three times", "https://thrice.example/"),
                never: TestLibrary.createLink(cat, "Never opened", "https://never.example/")
            }
            TestLibrary.settle()
        }
        function cleanup() {
            while (router.canPop())
                router.pop()
            TestLibrary.settle()
        }

        // Each route's list, with its title; a slug that names no list
        // shows the recently opened links.
        function test_slugs_data() {
            return [
                { tag: "recently-opened", slug: "recently-opened", title: "Recently opened",
                  expected: ["once", "thrice"] },
                { tag: "most-used", slug: "most-used", title: "Most used", expected: ["thrice", "once"] },
                { tag: "unknown", slug: "anything", title: "Recently opened", expected: ["once", "thrice"] },
                { tag: "case matters", slug: "Most-Used", title: "Recently opened", expected: ["once", "thrice"] },
            ]
        }
        function test_slugs(data) {
            open(links.thrice)
            open(links.thrice)
            open(links.thrice)
            open(links.once)
            const s = openList(data.slug)
            compare(router.location, "/usage/" + data.slug)
            tryCompare(s.model, "loading", false)
            compare(findByName(s, "usageListTitle").text, data.title)
            const all = [links.once, links.thrice, links.never]
            tryVerify(() => order(s, all).length === data.expected.length, 3000)
            compare(order(s, all), data.expected.map(k => links[k]))
            // One group: rounded at its two ends.
            compare(row(s, links[data.expected[0]]).position, "first")
            compare(row(s, links[data.expected[1]]).position, "last")
        }

        // Opening a link from the list counts and reorders it at once.
        function test_openingFromTheListReorders() {
            open(links.once)
            open(links.thrice)
            open(links.thrice)
            open(links.thrice)
            const all = [links.once, links.thrice, links.never]
            let s = openList("recently-opened")
            tryCompare(s.model, "count", 2)
            compare(order(s, all), [links.thrice, links.once])
            const tile = findByName(row(s, links.once), "linkTapArea") || row(s, links.once)
            TestLibrary.clearOpenedUrls()
            mouseClick(tile)
            tryVerify(() => order(s, all)[0] === links.once, 3000)
            compare(TestLibrary.openedUrls(), ["https://once.example/"])
            router.pop()

            s = openList("most-used")
            tryCompare(s.model, "count", 2)
            compare(order(s, all), [links.thrice, links.once])
            // One more opening brings "once" (now at two) level with
            // "thrice": among equal counts the later opening comes first.
            mouseClick(findByName(row(s, links.once), "linkTapArea") || row(s, links.once))
            tryVerify(() => TestLibrary.link(links.once).openCount === 3, 3000)
            tryVerify(() => order(s, all)[0] === links.once, 3000)
        }

        // The trash takes a link out of the list at once; restoring brings it back.
        function test_trashAndRestore() {
            open(links.once)
            open(links.thrice)
            const s = openList("most-used")
            tryCompare(s.model, "count", 2)
            TestLibrary.trashLink(links.once)
            tryCompare(s.model, "count", 1)
            compare(s.model.indexOfId(links.once), -1)
            compare(row(s, links.thrice).position, "only")
            TestLibrary.restoreLink(links.once)
            tryCompare(s.model, "count", 2)
        }

        // Categories opened last first; a tap goes to the category in place
        // of the list.
        function test_recentCategories() {
            const other = TestLibrary.createCategory("Recipes", "", "#FFE8590C", "food")
            TestLibrary.createCategory("Never opened")
            CategoryActions.registerOpen(cat)
            TestLibrary.settle(20)
            CategoryActions.registerOpen(other)
            const s = openList("recent-categories")
            compare(findByName(s, "usageListTitle").text, "Recent categories")
            tryCompare(s.model, "count", 2)
            compare(order(s, [cat, other]), [other, cat])
            const tile = findByName(row(s, cat), "categoryTile_" + cat)
            verify(tile)
            // Its counts show under the name.
            tryVerify(() => tile.countsKnown && tile.links === 3)
            mouseClick(tile)
            tryCompare(router, "location", "/home/category/" + cat)
            verify(screen() === null || !screen().visible)
            // The list was replaced: Back goes home, not to the list.
            router.pop()
            tryCompare(router, "location", "/home")
        }

        // Ctrl+A on a list of links selects every link shown, in its order;
        // the selection's bar covers the title and takes them to the
        // favourites; Escape ends the selection before it leaves.
        function test_selectAllOnALinkList() {
            open(links.once)
            open(links.thrice)
            const s = openList("recently-opened")
            tryCompare(s.model, "count", 2)
            const selection = BulkActions.selection("usage:recently-opened")
            row(s, links.once)
            findByName(s, "selectionShortcuts").forceActiveFocus()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(selection.kind, "link")
            compare(selection.ids, order(s, [links.once, links.thrice]))
            const bar = findByName(s, "selectionAppBar")
            tryVerify(() => bar.visible)
            compare(findByName(bar, "selectionTitle").text, "2 selected")
            verify(!findByName(s, "usageListTitle").visible)
            keyClick(Qt.Key_Escape)
            compare(selection.active, false)
            tryVerify(() => !bar.visible)
            verify(screen().visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => screen() === null || !screen().visible)
        }

        // A list of categories has no selection of links: Ctrl+A does nothing.
        function test_selectAllOnACategoryListSelectsNothing() {
            CategoryActions.registerOpen(cat)
            const s = openList("recent-categories")
            tryCompare(s.model, "count", 1)
            findByName(s, "selectionShortcuts").forceActiveFocus()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(BulkActions.selection("usage:recent-categories").active, false)
            verify(findByName(s, "usageListTitle").visible)
        }

        function test_emptyAndLeaving_data() {
            return [
                { tag: "back button", how: "button" },
                { tag: "Escape", how: "escape" },
            ]
        }
        function test_emptyAndLeaving(data) {
            const s = openList("most-used")
            const empty = findByName(s, "usageListEmpty")
            tryVerify(() => empty.visible)
            compare(findByName(empty, "emptyTitle").text, "Nothing to show yet")
            verify(!findByName(s, "usageListLoading").visible)
            // The first opening fills it.
            open(links.never)
            tryVerify(() => !empty.visible)
            compare(s.model.count, 1)
            const back = findByName(s, "backButton")
            compare(back.tooltip, "Back")
            if (data.how === "button")
                mouseClick(back)
            else
                keyClick(Qt.Key_Escape)
            tryCompare(router, "location", "/home")
        }
    }
}

import QtQuick
import QtTest
import Quillbox
import QuillboxTest

// The dashboard as the program shows it, over a temporary library: the
// empty library, the cards following openings, stars, edits and the trash,
// the usage orders and limits, "See all" and the tiles' routes, the first
// four favourites in the view's order, the strips' widths, the keyboard,
// and Arabic.
Item {
    id: top
    width: 1000
    height: 800

    AppRoot {
        id: app
        anchors.fill: parent
    }

    TestCase {
        name: "Dashboard"
        when: windowShown

        readonly property var router: AppHost.router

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
        // Every visible item whose name starts with `prefix`, in tree order.
        function collect(item, prefix, out) {
            if (!item || !item.visible)
                return out
            if (item.objectName.startsWith(prefix))
                out.push(item)
            const kids = item.children
            for (let i = 0; i < kids.length; ++i)
                collect(kids[i], prefix, out)
            return out
        }
        function screen() { return findVisible(app, "dashboardScreen") }
        function card(name) { return screen() ? findVisible(screen(), name) : null }
        function openDashboard() {
            router.go("/dashboard")
            tryVerify(() => screen() !== null, 3000, "the dashboard did not open")
            return screen()
        }
        // The titles of a strip's tiles, in their order.
        function stripTitles(cardName) {
            const c = card(cardName)
            if (!c)
                return []
            const strip = findVisible(c, "strip")
            const tiles = collect(strip.contentItem, "stripTile_", [])
            tiles.sort((a, b) => a.index - b.index)
            return tiles.map(t => t.title)
        }
        function favoriteTitles() {
            const c = card("favoritesCard")
            return c ? collect(c, "favoriteRow_", []).map(r => r.title) : []
        }
        function stats() {
            const c = card("statisticsCard")
            if (!c)
                return null
            return ["categories", "links", "favorites"].map(k => findVisible(c, "stat_" + k).count)
        }
        // Waits until every card named in `tiles` ([card, id] pairs) shows
        // the tile of that id and the screen has drawn a frame with them.
        // A strip makes its tiles when the window lays it out for a frame;
        // keys or clicks sent before that frame find no tile there (on a
        // busy machine the frame can come well after the card's data).
        function waitForTiles(tiles) {
            tryVerify(() => tiles.every(([name, id]) => {
                const c = card(name)
                return c !== null && findVisible(c, (name === "favoritesCard" ? "favoriteRow_" : "stripTile_") + id) !== null
            }), 5000, "the cards' tiles did not all come in: " + JSON.stringify(tiles))
            nextFrame()
        }
        // A frame drawn from now on (asked for, so it comes even when
        // nothing else changes).
        function nextFrame() {
            screen().Window.window.update()
            waitForRendering(screen())
        }
        function open(id) {
            LinkActions.openLink(TestLibrary.link(id))
            tryVerify(() => TestLibrary.link(id).openCount > 0, 3000)
        }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            TestLibrary.clear()
            TestLibrary.clearOpenedUrls()
            AppHost.localeController.setLocale("en")
            AppHost.viewPreferences.chooseSortField("favorites", "name")
            AppHost.viewPreferences.chooseAscending("favorites", true)
            top.width = 1000
            router.go("/settings")
            TestLibrary.settle()
        }
        function cleanup() {
            AppHost.localeController.setLocale("en")
            top.width = 1000
            router.go("/settings")
            TestLibrary.settle()
        }

        function test_emptyLibraryThenOneCategory() {
            openDashboard()
            tryVerify(() => card("dashboardEmpty") !== null, 3000, "the empty library shows its message")
            compare(findVisible(card("dashboardEmpty"), "emptyTitle").text, "Nothing to show yet")
            verify(card("statisticsCard") === null)

            TestLibrary.createCategory("Only")
            tryVerify(() => card("statisticsCard") !== null, 3000)
            verify(card("dashboardEmpty") === null)
            compare(stats(), [1, 0, 0])
            for (const other of ["recentlyOpenedCard", "favoritesCard", "recentCategoriesCard", "mostUsedCard",
                                 "syncStatusCard"])
                verify(card(other) === null, other + " has nothing to show")
        }

        // One change after another, anywhere in the program, and what every
        // card shows after each.
        function test_cardsFollowTheLibrary() {
            const c = TestLibrary.createCategory("Reading")
            const a = TestLibrary.createLink(c, "Alpha", "https://alpha.example/")
            const b = TestLibrary.createLink(c, "Beta", "https://beta.example/")
            TestLibrary.createLink(c, "Gamma", "https://gamma.example/")
            openDashboard()
            const steps = [
                { change: "nothing opened yet", run: () => {},
                  stats: [1, 3, 0], recent: [], most: [], favorites: [] },
                { change: "open Alpha", run: () => open(a),
                  stats: [1, 3, 0], recent: ["Alpha"], most: ["Alpha"], favorites: [] },
                { change: "open Beta", run: () => open(b),
                  stats: [1, 3, 0], recent: ["Beta", "Alpha"], most: ["Beta", "Alpha"], favorites: [] },
                { change: "open Alpha again", run: () => open(a),
                  stats: [1, 3, 0], recent: ["Alpha", "Beta"], most: ["Alpha", "Beta"], favorites: [] },
                { change: "star Beta", run: () => TestLibrary.setFavorite(b, true),
                  stats: [1, 3, 1], recent: ["Alpha", "Beta"], most: ["Alpha", "Beta"], favorites: ["Beta"] },
                { change: "rename Beta", run: () => TestLibrary.renameLink(b, "Beta renamed"),
                  stats: [1, 3, 1], recent: ["Alpha", "Beta renamed"], most: ["Alpha", "Beta renamed"],
                  favorites: ["Beta renamed"] },
                { change: "trash Beta", run: () => TestLibrary.trashLink(b),
                  stats: [1, 2, 0], recent: ["Alpha"], most: ["Alpha"], favorites: [] },
                { change: "restore Beta", run: () => TestLibrary.restoreLink(b),
                  stats: [1, 3, 1], recent: ["Alpha", "Beta renamed"], most: ["Alpha", "Beta renamed"],
                  favorites: ["Beta renamed"] },
                { change: "unstar Beta", run: () => TestLibrary.setFavorite(b, false),
                  stats: [1, 3, 0], recent: ["Alpha", "Beta renamed"], most: ["Alpha", "Beta renamed"],
                  favorites: [] },
            ]
            for (const step of steps) {
                step.run()
                const expected = JSON.stringify([step.stats, step.recent, step.most, step.favorites])
                const shown = () => JSON.stringify([stats(), stripTitles("recentlyOpenedCard"),
                                                    stripTitles("mostUsedCard"), favoriteTitles()])
                tryVerify(() => shown() === expected, 3000, step.change + ": " + shown())
                compare(card("recentlyOpenedCard") !== null, step.recent.length > 0, step.change)
                compare(card("favoritesCard") !== null, step.favorites.length > 0, step.change)
            }
            // The favourite's star shows on its tiles.
            TestLibrary.setFavorite(a, true)
            tryVerify(() => {
                const tile = findVisible(card("recentlyOpenedCard"), "stripTile_" + a)
                return tile && tile.favorite && findVisible(tile, "tileStar") !== null
            }, 3000)
        }

        // The strip holds 12 of 13 recently opened links; a link never
        // opened is in neither usage strip.
        function test_stripsHoldTwelve() {
            const c = TestLibrary.createCategory("Many")
            const ids = []
            for (let i = 0; i < 13; ++i)
                ids.push(TestLibrary.createLink(c, "Link " + i, "https://many.example/" + i))
            const never = TestLibrary.createLink(c, "Never opened", "https://never.example/")
            openDashboard()
            for (const id of ids)
                open(id)
            tryVerify(() => stripTitles("recentlyOpenedCard")[0] === "Link 12", 3000, JSON.stringify(stripTitles("recentlyOpenedCard")))
            compare(stripTitles("recentlyOpenedCard").length, 12)
            verify(stripTitles("recentlyOpenedCard").indexOf("Link 0") < 0, "the oldest opening drops out")
            compare(stripTitles("mostUsedCard").length, 12)
            verify(stripTitles("mostUsedCard").indexOf("Never opened") < 0)
            compare(findVisible(card("recentlyOpenedCard"), "strip").Accessible.name, "Recently opened, 12 links")
            compare(qsTranslate("Dashboard", "%n link(s)", "dashboard strip", 1), "1 link")
        }

        function test_seeAllAndTiles_data() {
            return [
                { tag: "recently opened", card: "recentlyOpenedCard", location: "/usage/recently-opened" },
                { tag: "most used", card: "mostUsedCard", location: "/usage/most-used" },
                { tag: "recent categories", card: "recentCategoriesCard", location: "/usage/recent-categories" },
                { tag: "favorites", card: "favoritesCard", location: "/favorites" },
            ]
        }
        function test_seeAllAndTiles(data) {
            const c = TestLibrary.createCategory("Trips")
            const l = TestLibrary.createLink(c, "Maps", "https://maps.example/")
            TestLibrary.setFavorite(l, true)
            open(l)
            CategoryActions.registerOpen(c)
            openDashboard()
            // Every card has come in, so none moves under the pointer.
            tryVerify(() => ["statisticsCard", "recentlyOpenedCard", "favoritesCard", "recentCategoriesCard",
                             "mostUsedCard"].every(name => card(name) !== null), 3000)
            waitForRendering(screen())
            const seeAll = findVisible(card(data.card), "seeAll")
            compare(seeAll.text, "See all")
            mouseClick(seeAll)
            tryCompare(router, "location", data.location, 3000)
            verify(router.canPop(), "See all pushes its screen")
        }

        // A category tile goes to its screen in place of the dashboard; a
        // link tile opens the link and counts the opening.
        function test_tilesOpen() {
            const c = TestLibrary.createCategory("Trips")
            const l = TestLibrary.createLink(c, "Maps", "https://maps.example/")
            open(l)
            CategoryActions.registerOpen(c)
            openDashboard()
            // Every card in place first: one that comes in later moves the
            // ones below it away from the pointer.
            waitForTiles([["recentlyOpenedCard", l], ["recentCategoriesCard", c], ["mostUsedCard", l]])
            tryVerify(() => card("statisticsCard") !== null)
            nextFrame()
            TestLibrary.clearOpenedUrls()
            mouseClick(findVisible(card("recentlyOpenedCard"), "stripTile_" + l))
            tryVerify(() => TestLibrary.link(l).openCount === 2, 3000)
            compare(TestLibrary.openedUrls(), ["https://maps.example/"])

            // The opening refreshes the strips: click what the next frame draws.
            waitForTiles([["recentlyOpenedCard", l], ["recentCategoriesCard", c], ["mostUsedCard", l]])
            mouseClick(findVisible(card("recentCategoriesCard"), "stripTile_" + c))
            tryCompare(router, "location", "/home/category/" + c, 3000)
            // Gone to, not pushed: the home branch shows it, the dashboard's
            // own stack is left as it was.
            compare(router.currentBranch, 0)
        }

        function test_firstFourFavorites_data() {
            return [
                { tag: "name ascending", ascending: true, expected: ["A", "B", "C", "D"] },
                { tag: "name descending", ascending: false, expected: ["F", "E", "D", "C"] },
            ]
        }
        function test_firstFourFavorites(data) {
            const c = TestLibrary.createCategory("Stars")
            for (const t of ["D", "B", "F", "A", "E", "C"])
                TestLibrary.setFavorite(TestLibrary.createLink(c, t, "https://" + t.toLowerCase() + ".example/"), true)
            AppHost.viewPreferences.chooseAscending("favorites", data.ascending)
            openDashboard()
            tryVerify(() => JSON.stringify(favoriteTitles()) === JSON.stringify(data.expected), 3000,
                      JSON.stringify(favoriteTitles()))
            compare(stats()[2], 6)
        }

        // Tiles share the strip so a part of the next one shows: 4.4 tiles
        // from 600 units up, 2.4 below; the cards' column stops growing at
        // 752 (912 in the expanded layout, from 840 up).
        function test_layoutByWidth_data() {
            return [
                { tag: "compact", width: 420, n: 2.4, expanded: false },
                { tag: "medium", width: 760, n: 4.4, expanded: false },
                { tag: "expanded", width: 1000, n: 4.4, expanded: true },
                { tag: "expanded, wide", width: 1500, n: 4.4, expanded: true },
            ]
        }
        function test_layoutByWidth(data) {
            const c = TestLibrary.createCategory("Wide")
            for (let i = 0; i < 6; ++i)
                open(TestLibrary.createLink(c, "Link " + i, "https://wide.example/" + i))
            top.width = data.width
            const s = openDashboard()
            tryVerify(() => stripTitles("recentlyOpenedCard").length === 6, 3000)
            tryCompare(s, "expanded", data.expanded)
            const column = findVisible(s, "dashboardCards")
            const columnWidth = Math.min(s.width, data.expanded ? 912 : 752)
            fuzzyCompare(column.width, columnWidth, 0.5)
            fuzzyCompare(column.x, (s.width - columnWidth) / 2, 0.5)
            const strip = findVisible(card("recentlyOpenedCard"), "strip")
            fuzzyCompare(strip.width, columnWidth, 0.5)
            compare(strip.width >= 600 ? 4.4 : 2.4, data.n)
            const expected = (strip.width - 32 - (data.n - 1) * 8) / data.n
            for (const tile of collect(strip.contentItem, "stripTile_", [])) {
                fuzzyCompare(tile.width, expected, 0.5)
                compare(tile.height, 116)
            }
            // Tiles do not fill the strip exactly: part of the next one shows.
            const visible = (strip.width - 16 + 8) / (expected + 8)
            verify(Math.abs(visible - Math.round(visible)) > 0.2, "a tile is cut at the edge: " + visible)
        }

        // Tab reaches every "See all", every tile and the favourite rows,
        // each with a name; Enter on a tile opens it.
        function test_keyboard() {
            const c = TestLibrary.createCategory("Keys")
            const l = TestLibrary.createLink(c, "Keyboard link", "https://keys.example/")
            TestLibrary.setFavorite(l, true)
            open(l)
            CategoryActions.registerOpen(c)
            const s = openDashboard()
            // The walk sends its keys without a frame in between: every tile
            // it should meet must have been made first.
            waitForTiles([["recentlyOpenedCard", l], ["favoritesCard", l], ["recentCategoriesCard", c],
                          ["mostUsedCard", l]])
            s.forceActiveFocus()
            const reached = []
            for (let i = 0; i < 30; ++i) {
                keyClick(Qt.Key_Tab)
                const item = top.Window.window.activeFocusItem
                if (!item)
                    continue
                verify(item.Accessible.name !== "", (item.objectName || String(item)) + " has a name")
                let key = item.objectName
                if (key === "seeAll")
                    key += ":" + item.Accessible.description
                if (reached.indexOf(key) < 0)
                    reached.push(key)
            }
            for (const wanted of ["seeAll:Recently opened", "seeAll:Most used", "seeAll:Recent categories",
                                  "seeAll:Favorites", "stripTile_" + l, "stripTile_" + c, "favoriteRow_" + l])
                verify(reached.indexOf(wanted) >= 0, wanted + " is reached by Tab: " + reached.join(" "))

            // Enter on the link tile opens the link.
            const tile = findVisible(card("mostUsedCard"), "stripTile_" + l)
            tile.forceActiveFocus()
            TestLibrary.clearOpenedUrls()
            keyClick(Qt.Key_Return)
            tryVerify(() => TestLibrary.link(l).openCount === 2, 3000)
            compare(TestLibrary.openedUrls(), ["https://keys.example/"])
        }

        // A link opened while the dashboard is shown comes in first, and Tab
        // still meets the tiles in their order.
        function test_tabFollowsTheStripOrder() {
            const c = TestLibrary.createCategory("Order")
            const first = TestLibrary.createLink(c, "First", "https://first.example/")
            const later = TestLibrary.createLink(c, "Later", "https://later.example/")
            open(first)
            const s = openDashboard()
            tryVerify(() => stripTitles("recentlyOpenedCard").length === 1, 3000)
            open(later)
            tryVerify(() => JSON.stringify(stripTitles("recentlyOpenedCard")) === JSON.stringify(["Later", "First"]), 3000)
            TestLibrary.settle()
            s.forceActiveFocus()
            const order = []
            for (let i = 0; i < 20 && order.length < 2; ++i) {
                keyClick(Qt.Key_Tab)
                const item = top.Window.window.activeFocusItem
                if (item && item.objectName.startsWith("stripTile_") && order.indexOf(item.title) < 0)
                    order.push(item.title)
            }
            compare(order, ["Later", "First"])
        }

        // Arabic: the texts, the counts with their plural forms, and the
        // strips and statistics laid out from the right.
        function test_arabic() {
            const c = TestLibrary.createCategory("عربي")
            const ids = []
            for (let i = 0; i < 3; ++i)
                ids.push(TestLibrary.createLink(c, "رابط " + i, "https://ar.example/" + i))
            for (const id of ids)
                open(id)
            AppHost.localeController.setLocale("ar")
            openDashboard()
            tryVerify(() => stripTitles("recentlyOpenedCard").length === 3, 3000)
            compare(findVisible(card("recentlyOpenedCard"), "cardTitle").text, "المفتوحة مؤخرًا")
            compare(findVisible(card("statisticsCard"), "cardTitle").text, "مكتبتك")
            compare(findVisible(card("recentlyOpenedCard"), "seeAll").text, "عرض الكل")
            compare(findVisible(card("statisticsCard"), "stat_links").Accessible.name, "الروابط: 3")
            const strip = findVisible(card("recentlyOpenedCard"), "strip")
            compare(strip.Accessible.name, "المفتوحة مؤخرًا، 3 روابط")
            // Counted forms: zero, one, two, few, many, other.
            const forms = [[0, "0 رابط", "0 تصنيف"], [1, "رابط واحد", "تصنيف واحد"], [2, "رابطان", "تصنيفان"],
                           [3, "3 روابط", "3 تصنيفات"], [11, "11 رابطًا", "11 تصنيفًا"], [100, "100 رابط", "100 تصنيف"],
                           [103, "103 روابط", "103 تصنيفات"]]
            for (const [n, links, categories] of forms) {
                compare(qsTranslate("Dashboard", "%n link(s)", "dashboard strip", n), links, "links at " + n)
                compare(qsTranslate("Dashboard", "%n category(ies)", "dashboard strip", n), categories, "categories at " + n)
            }
            // The newest opening stands at the right.
            const tiles = collect(strip.contentItem, "stripTile_", []).sort((a, b) => a.index - b.index)
            verify(tiles[0].mapToItem(strip, 0, 0).x > tiles[1].mapToItem(strip, 0, 0).x, "the strip runs right to left")
            const statsCard = card("statisticsCard")
            const xOf = k => findVisible(statsCard, "stat_" + k).mapToItem(statsCard, 0, 0).x
            tryVerify(() => xOf("categories") > xOf("links") && xOf("links") > xOf("favorites"), 3000,
                      "categories come first, at the right: " + xOf("categories") + " " + xOf("favorites"))
        }

        function test_syncCardAbsentWhileSignedOut() {
            const c = TestLibrary.createCategory("Sync")
            open(TestLibrary.createLink(c, "Synced", "https://sync.example/"))
            openDashboard()
            tryVerify(() => card("recentlyOpenedCard") !== null, 3000)
            verify(card("syncStatusCard") === null)
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Quillbox
import QuillboxTest

// The favourites screen as the program shows it, over the real services:
// its order under the "favorites" view's own sort and grouping (chosen in
// its view-options panel too), the search that filters as one types, live
// changes made elsewhere that keep the list where it was, the selection of
// all favourites with Ctrl+A and the bulk unfavourite, Back and Escape that
// end a selection before they leave, and the empty state.
Item {
    id: top
    width: 1000
    height: 700

    AppRoot {
        id: app
        anchors.fill: parent
    }

    SignalSpy {
        id: finishedSpy
        target: BulkActions
        signalName: "finished"
    }

    TestCase {
        name: "Favorites"
        when: windowShown

        readonly property var router: AppHost.router
        readonly property var prefs: AppHost.viewPreferences
        property string cat: ""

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
        function findAll(item, name, out) {
            if (!item)
                return out
            if (item.objectName === name && item.visible)
                out.push(item)
            for (let i = 0; i < item.children.length; ++i)
                findAll(item.children[i], name, out)
            return out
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
        function linkTile(screen, id) {
            let tile = null
            tryVerify(() => (tile = findLinkTile(screen, id)) !== null, 3000, "no row for " + id)
            waitForRendering(tile)
            return tile
        }
        function screen() { return findByName(app, "favoritesScreen") }
        function openFavorites() {
            router.pushNamed("favorites")
            tryVerify(() => screen() !== null && screen().visible, 3000)
            const s = screen()
            tryVerify(() => !s.model.loading, 3000)
            waitForRendering(s)
            return s
        }
        // The favourites' titles in the order the rows show them.
        function titles(s) {
            return s.model.linkIds().map(id => TestLibrary.link(id).title)
        }
        // The group headers' labels, top to bottom.
        function headers(s) {
            const found = findAll(s.list.contentItem, "groupHeader", [])
            found.sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y)
            return found.map(h => h.title + " " + h.trailingText)
        }
        function favorite(title, url, description) {
            const id = TestLibrary.createLink(cat, title, url, description || "")
            TestLibrary.setFavorite(id, true)
            return id
        }
        function barButton(s, name) {
            const bar = findByName(s, "selectionAppBar")
            tryVerify(() => bar.visible, 3000)
            waitForRendering(bar)
            return findByName(bar, name)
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
        function choose(key, field, ascending, grouping) {
            prefs.chooseSortField(key, field)
            prefs.chooseAscending(key, ascending)
            prefs.chooseGrouping(key, grouping)
            tryVerify(() => prefs.sortFieldOf(key) === field && prefs.isAscending(key) === ascending
                            && prefs.groupingOf(key) === grouping, 3000)
        }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
            tryCompare(prefs, "loading", false)
        }

        function init() {
            TestLibrary.clear()
            CategoryActions.dismissWelcome()
            AppMessages.hideSnackbar()
            router.selectBranch(0)
            router.selectBranch(0)
            BulkActions.selection("favorites").clear()
            choose("favorites", "name", true, "none")
            finishedSpy.clear()
            cat = TestLibrary.createCategory("Reading")
            TestLibrary.settle()
        }
        function cleanup() {
            while (router.canPop())
                router.pop()
            TestLibrary.settle()
        }

        // The order of the favourites under the view's own choices; what
        // another view chose (here the category's) does not reach them.
        function test_orderFollowsTheFavoritesView_data() {
            return [
                { tag: "name, A to Z", field: "name", asc: true, grouping: "none",
                  order: ["Apple", "banana", "cherry"], sorted: ["Apple", "banana", "cherry"], headers: [] },
                { tag: "name, Z to A", field: "name", asc: false, grouping: "none",
                  order: ["cherry", "banana", "Apple"], sorted: ["cherry", "banana", "Apple"], headers: [] },
                { tag: "last opened, newest first", field: "dateOpened", asc: false, grouping: "none",
                  order: ["cherry", "Apple", "banana"], sorted: ["cherry", "Apple", "banana"], headers: [] },
                { tag: "grouped by website", field: "name", asc: true, grouping: "host",
                  order: ["Apple", "banana", "cherry"], sorted: ["Apple", "banana", "cherry"],
                  headers: ["a.example 1", "b.example 2"] },
                // Groups in the order of their website; the sort within them.
                { tag: "grouped, Z to A within groups", field: "name", asc: false, grouping: "host",
                  order: ["Apple", "cherry", "banana"], sorted: ["cherry", "banana", "Apple"],
                  headers: ["a.example 1", "b.example 2"] },
            ]
        }
        function test_orderFollowsTheFavoritesView(data) {
            const banana = favorite("banana", "https://b.example/1")
            const apple = favorite("Apple", "https://www.a.example/")
            const cherry = favorite("cherry", "https://b.example/2")
            TestLibrary.createLink(cat, "aardvark (not a favourite)", "https://c.example/")
            // Opened in this order: banana, then Apple, then cherry.
            for (const id of [banana, apple, cherry]) {
                LinkActions.openLink(TestLibrary.link(id))
                tryVerify(() => TestLibrary.link(id).openCount === 1)
                TestLibrary.settle(20)
            }
            choose("category:" + cat, "name", true, "host")
            choose("favorites", data.field, data.asc, data.grouping)
            const s = openFavorites()
            tryCompare(s.model, "totalLinkCount", 3)
            compare(titles(s), data.order)
            // What "select all" takes: every favourite, in the sorted order.
            compare(s.model.allIds.map(id => TestLibrary.link(id).title), data.sorted)
            tryVerify(() => headers(s).length === data.headers.length, 3000)
            compare(headers(s), data.headers)
        }

        // The screen's own view-options button changes the order at once,
        // and the choice is stored for "favorites" only.
        function test_sortChosenInThePanel() {
            favorite("banana", "https://b.example/1")
            favorite("Apple", "https://a.example/")
            favorite("cherry", "https://c.example/")
            const s = openFavorites()
            compare(titles(s), ["Apple", "banana", "cherry"])
            const button = findByName(s, "favoritesViewOptions")
            compare(button.tooltip, "Sort and group")
            mouseClick(button)
            const popover = findChild(button, "viewOptionsPopover")
            tryCompare(popover, "opened", true)
            tryVerify(() => popover.contentItem.item !== null)
            const panel = popover.contentItem.item
            compare(panel.viewKey, "favorites")
            let zToA = null
            const look = item => {
                if (!item)
                    return
                const says = item.label !== undefined ? item.label : (item.modelData ? item.modelData.label : undefined)
                if (says === "Z to A" && item.clicked !== undefined && item.visible)
                    zToA = item
                for (let i = 0; i < item.children.length; ++i)
                    look(item.children[i])
            }
            look(panel)
            verify(zToA, "no Z to A choice")
            mouseClick(zToA)
            tryVerify(() => !prefs.isAscending("favorites"))
            tryVerify(() => titles(s).join() === "cherry,banana,Apple", 3000)
            compare(prefs.storedText("favorites", "sort"), "name:desc")
            verify(prefs.isAscending("home"))
            popover.close()
        }

        // Every keystroke filters title, address and description at once;
        // nothing found says so and keeps the field; clearing brings all back.
        function test_searchFiltersAsOneTypes() {
            favorite("Bread at home", "https://bake.example/bread")
            favorite("Rivers", "https://maps.example/rivers", "Why rivers MEANDER")
            favorite("Typography notes", "https://type.example/")
            const s = openFavorites()
            const field = findByName(s, "favoritesSearch")
            compare(field.placeholderText, "Search favorites")
            mouseClick(field)
            // The rows that go as one types leave the focus in the field.
            for (const ch of "mean")
                keyClick(ch)
            verify(field.activeFocus)
            compare(field.text, "mean")
            compare(s.list.query, "mean")
            compare(titles(s), ["Rivers"])
            compare(s.list.highlightTerms, ["mean"])

            field.text = "  MAPS.example "
            compare(titles(s), ["Rivers"])

            field.text = "  zzz "
            compare(titles(s), [])
            const none = findByName(s, "favoritesNoResults")
            tryVerify(() => none.visible)
            compare(findByName(none, "emptyTitle").text, "No results for “zzz”")
            verify(field.visible, "the search field stays")
            verify(!findByName(s, "favoritesEmpty").visible)

            // Escape in a field with text clears it and stays on the screen.
            field.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            compare(field.text, "")
            compare(titles(s), ["Bread at home", "Rivers", "Typography notes"])
            verify(!none.visible)
            compare(router.location, "/favorites")
        }

        // Changes made elsewhere reach the list at once, and the list stays
        // where the user scrolled it.
        function test_liveChangesKeepThePlace() {
            const ids = []
            for (let i = 0; i < 40; ++i)
                ids.push(favorite("Item " + (i < 10 ? "0" : "") + i, "https://site.example/" + i))
            const s = openFavorites()
            tryCompare(s.model, "totalLinkCount", 40)
            const list = s.list
            list.positionViewAtIndex(20, ListView.Beginning)
            waitForRendering(list)
            const y = list.contentY
            const atTop = () => {
                const item = list.itemAt(list.width / 2, list.contentY + 4)
                return item ? item.link.id : ""
            }
            const first = atTop()
            verify(first !== "")

            // Unfavourited, renamed and trashed elsewhere, below the view.
            TestLibrary.setFavorite(ids[35], false)
            TestLibrary.renameLink(ids[38], "Item 38 renamed")
            TestLibrary.trashLink(ids[39])
            tryCompare(s.model, "totalLinkCount", 38)
            TestLibrary.settle()
            compare(list.contentY, y)
            compare(atTop(), first)
            verify(s.model.linkIds().indexOf(ids[35]) < 0)
            verify(s.model.linkIds().indexOf(ids[39]) < 0)
            // A new favourite appears in its place in the order.
            const added = TestLibrary.createLink(cat, "Item 25b", "https://site.example/new")
            TestLibrary.setFavorite(added, true)
            tryCompare(s.model, "totalLinkCount", 39)
            compare(s.model.linkIds().indexOf(added), s.model.linkIds().indexOf(ids[25]) + 1)
            TestLibrary.settle()
            compare(atTop(), first)

            // Restored from the trash: back again.
            TestLibrary.restoreLink(ids[39])
            tryCompare(s.model, "totalLinkCount", 40)
        }

        // Ctrl+A selects all favourites, also those the search hides; the
        // bar's "Remove from favorites" takes them off the list.
        function test_selectAllAndUnfavorite() {
            const a = favorite("Alpha", "https://a.example/")
            const b = favorite("Beta", "https://b.example/")
            const c = favorite("Gamma", "https://c.example/")
            const s = openFavorites()
            const selection = BulkActions.selection("favorites")
            const field = findByName(s, "favoritesSearch")
            field.text = "beta"
            compare(titles(s), ["Beta"])
            // In the field, Ctrl+A is the field's.
            field.forceActiveFocus()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(selection.active, false)
            compare(field.selectedText, "beta")

            linkTile(s, b).forceActiveFocus()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(selection.ids, [a, b, c])
            compare(selection.kind, "link")
            const bar = findByName(s, "selectionAppBar")
            tryVerify(() => bar.visible)
            compare(findByName(bar, "selectionTitle").text, "3 selected")
            verify(!findByName(s, "favoritesTitle").visible)

            mouseClick(barButton(s, "selectionUnfavorite"))
            waitFinished("favorite")
            tryCompare(AppMessages, "snackbarText", "3 links removed from Favorites")
            compare(selection.active, false)
            tryCompare(s.model, "totalLinkCount", 0)
            for (const id of [a, b, c])
                verify(!TestLibrary.link(id).isFavorite)
            tryVerify(() => findByName(s, "favoritesEmpty").visible)
        }

        // The bar's "Select all" takes every favourite too.
        function test_selectAllInTheBar() {
            const a = favorite("Alpha", "https://a.example/")
            const b = favorite("Beta", "https://b.example/")
            const s = openFavorites()
            const tile = linkTile(s, b)
            mouseClick(findByName(tile, "linkTapArea") || tile, 20, 20, Qt.LeftButton, Qt.ControlModifier)
            const selection = BulkActions.selection("favorites")
            compare(selection.ids, [b])
            mouseClick(barButton(s, "selectionSelectAll"))
            compare(selection.ids, [a, b])
        }

        // Back (Alt+Left) and Escape end a selection first and stay; the next
        // one leaves. The back button leaves too.
        function test_backAndEscapeClearFirst_data() {
            return [
                { tag: "Alt+Left", key: Qt.Key_Left, mods: Qt.AltModifier },
                { tag: "Escape", key: Qt.Key_Escape, mods: Qt.NoModifier },
                { tag: "Back key", key: Qt.Key_Back, mods: Qt.NoModifier },
            ]
        }
        function test_backAndEscapeClearFirst(data) {
            const a = favorite("Alpha", "https://a.example/")
            const s = openFavorites()
            const tile = linkTile(s, a)
            mouseClick(findByName(tile, "linkTapArea") || tile, 20, 20, Qt.LeftButton, Qt.ControlModifier)
            const selection = BulkActions.selection("favorites")
            compare(selection.ids, [a])
            keyClick(data.key, data.mods)
            compare(selection.active, false)
            compare(router.location, "/favorites")
            keyClick(data.key, data.mods)
            tryCompare(router, "location", "/home")
        }

        function test_backButtonAndKeyboardReach() {
            favorite("Alpha", "https://a.example/")
            const s = openFavorites()
            const back = findByName(s, "backButton")
            compare(back.tooltip, "Back")
            compare(findByName(s, "favoritesTitle").text, "Favorites")
            // Tab reaches the back button, the view options and the field.
            const reached = []
            for (let i = 0; i < 6; ++i) {
                keyClick(Qt.Key_Tab)
                const focused = top.Window.window.activeFocusItem
                if (focused && focused.objectName !== "")
                    reached.push(focused.objectName)
            }
            for (const name of ["backButton", "favoritesViewOptions", "favoritesSearch"])
                verify(reached.indexOf(name) >= 0, name + " not reached by Tab: " + reached)
            mouseClick(back)
            tryCompare(router, "location", "/home")
        }

        function test_emptyState() {
            const l = TestLibrary.createLink(cat, "Not a favourite", "https://a.example/")
            const s = openFavorites()
            const empty = findByName(s, "favoritesEmpty")
            tryVerify(() => empty.visible)
            compare(findByName(empty, "emptyTitle").text, "No favorites yet")
            verify(!s.list.visible)
            // Starred elsewhere: the list replaces the empty state.
            TestLibrary.setFavorite(l, true)
            tryVerify(() => s.list.visible)
            verify(!empty.visible)
            compare(titles(s), ["Not a favourite"])
            keyClick(Qt.Key_Escape)
            tryCompare(router, "location", "/home")
        }
    }
}

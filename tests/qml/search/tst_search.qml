import QtQuick
import QtTest
import Quillbox
import QuillboxTest

// The search screen as the program shows it, over a temporary library: the
// commit after the pause and its rules, the five states, the filter chips and
// the refine field, matching in the stores, the recent searches, opening
// results, the keyboard, one store search per committed text, and Arabic.
Item {
    id: top
    width: 1000
    height: 700

    AppRoot {
        id: app
        anchors.fill: parent
    }

    TestCase {
        name: "Search"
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
        function screen() { return findVisible(app, "searchScreen") }
        function openSearch() {
            router.pushNamed("search")
            tryVerify(() => screen() !== null && screen().queryField.activeFocus, 3000, "the search screen did not open focused")
            return screen()
        }
        function typeText(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }
        // Types into the focused query field and waits for the commit.
        // Puts the text in the focused query field and waits for the commit.
        function search(s, text) {
            s.queryField.forceActiveFocus()
            s.queryField.text = text
            tryCompare(s.controller, "committedQuery", text.trim())
            tryVerify(() => s.controller.state !== "loading")
        }
        // Rows of a reset list are released a moment later: waits for the drawn rows.
        function compareRows(s, expected) {
            tryVerify(() => JSON.stringify(rowTexts(s)) === JSON.stringify(expected), 3000)
            compare(rowTexts(s), expected)
        }
        function opened(url) {
            tryVerify(() => TestLibrary.openedUrls().indexOf(url) >= 0, 3000, "not opened: " + url)
        }
        // The drawn rows of the result list, top to bottom.
        function resultRows(s) {
            const kids = s.resultList.contentItem.children
            const rows = []
            for (let i = 0; i < kids.length; ++i) {
                const r = kids[i]
                if (r.objectName.startsWith("resultRow_") && r.visible)
                    rows.push(r)
            }
            rows.sort((a, b) => a.index - b.index)
            return rows
        }
        function rowTexts(s) {
            return resultRows(s).map(r => r.kind === "link" ? "link:" + r.link.title
                                         : r.kind === "category" ? "category:" + r.category.name
                                         : r.kind)
        }
        function rowFor(s, text) {
            const rows = resultRows(s)
            for (let i = 0; i < rows.length; ++i) {
                const r = rows[i]
                if ((r.kind === "link" && r.link.title === text) || (r.kind === "category" && r.category.name === text))
                    return r
            }
            return null
        }
        function recentRows(s) {
            const kids = s.recentView.list.contentItem.children
            const rows = []
            for (let i = 0; i < kids.length; ++i)
                if (kids[i].objectName.startsWith("recentRow_"))
                    rows.push(kids[i])
            rows.sort((a, b) => a.index - b.index)
            return rows
        }
        function chip(s, filter) { return findByName(s.toolbar, "filterChip_" + filter) }

        // Two categories and five links that match "kit"; a trashed one and
        // two that match nothing.
        function kitLibrary() {
            const kitchen = TestLibrary.createCategory("Kitchen")
            const toolkit = TestLibrary.createCategory("Toolkit")
            const garden = TestLibrary.createCategory("Garden")
            const ids = { kitchen: kitchen, toolkit: toolkit, garden: garden }
            ids.one = TestLibrary.createLink(kitchen, "Kit one", "https://a.example")
            TestLibrary.createLink(kitchen, "Kit two", "https://b.example")
            TestLibrary.createLink(kitchen, "Knives", "https://kit.example")
            TestLibrary.createLink(toolkit, "Sewing", "https://c.example", "a kit")
            TestLibrary.createLink(toolkit, "kit lower", "https://d.example")
            TestLibrary.trashLink(TestLibrary.createLink(toolkit, "Kit trashed", "https://e.example"))
            TestLibrary.createLink(garden, "Roses", "https://f.example")
            return ids
        }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            TestLibrary.clear()
            TestLibrary.clearOpenedUrls()
            AppMessages.hideSnackbar()
            router.selectBranch(0)
            router.selectBranch(0)
            compare(router.location, "/home")
            const s = openSearch()
            s.controller.clearRecent()
            tryCompare(s.controller, "recentSearches", [])
            s.controller.letterVariants = false
        }
        function cleanup() {
            if (AppHost.language !== "en") {
                AppHost.localeController.setLocale("en")
                tryCompare(AppHost, "language", "en")
            }
            while (router.location === "/search")
                router.pop()
        }

        function test_opensEmptyWithTheFieldFocused() {
            let s = screen()
            compare(s.controller.state, "prompt")
            const prompt = findByName(s, "searchPrompt")
            verify(prompt.visible)
            compare(findByName(prompt, "emptyTitle").text, "Search your categories and links")
            compare(s.queryField.placeholderText, "Search")
            verify(!findByName(s, "searchCancel").visible)
            // Every control has a name for screen readers.
            compare(findByName(s, "searchBack").Accessible.name, "Back")
            compare(s.queryField.Accessible.name, "Search")

            typeText("news")
            const cancel = findByName(s, "searchCancel")
            verify(cancel.visible)
            compare(cancel.tooltip, "Cancel")
            compare(cancel.Accessible.name, "Cancel")
            keyClick(Qt.Key_Return)
            tryCompare(s.controller, "committedQuery", "news")

            // Opened again: empty, focused, the recent search listed.
            router.pop()
            s = openSearch()
            compare(s.queryField.text, "")
            compare(s.controller.committedQuery, "")
            compare(s.controller.state, "recent")
            verify(s.recentView.visible)
            compare(findByName(s.recentView, "recentTitle").title, "Recent searches")
            compare(findByName(s.recentView, "recentClearAll").text, "Clear all")
            compare(findByName(s.recentView, "recentClearAll").Accessible.name, "Clear all")
            const rows = recentRows(s)
            compare(rows.length, 1)
            compare(findByName(rows[0], "recentText").text, "news")
            verify(findByName(rows[0], "recentRemove").Accessible.name !== "")
        }

        // Matching is the stores' LIKE: ASCII letters ignore case, nothing
        // else is folded, "%" and "_" are wildcards, the trash is left out.
        function test_matching_data() {
            return [
                { tag: "blanks around are trimmed", typed: " maps ", rows: [], message: "No results for “maps”" },
                { tag: "ascii letters ignore case", typed: "abc",
                  rows: ["linksHeader", "link:ABC news"] },
                { tag: "other letters match exactly", typed: "ä", rows: [], message: "No results for “ä”" },
                { tag: "the exact accented letter", typed: "Ä",
                  rows: ["categoriesHeader", "category:Ärger", "linksHeader", "link:Älter"] },
                { tag: "underscore matches any character", typed: "_",
                  rows: ["categoriesHeader", "category:News", "category:Ärger",
                         "linksHeader", "link:ABC news", "link:plain", "link:Älter"] },
                { tag: "percent matches any run", typed: "%",
                  rows: ["categoriesHeader", "category:News", "category:Ärger",
                         "linksHeader", "link:ABC news", "link:plain", "link:Älter"] },
                { tag: "description", typed: "secret", rows: ["linksHeader", "link:plain"] },
                { tag: "the trash never shows", typed: "garden", rows: [], message: "No results for “garden”" }
            ]
        }
        function test_matching(data) {
            const news = TestLibrary.createCategory("News")
            TestLibrary.createCategory("Ärger")
            TestLibrary.createLink(news, "ABC news", "https://n.example")
            TestLibrary.createLink(news, "Älter", "https://x.example")
            TestLibrary.createLink(news, "plain", "https://p.example", "a secret")
            TestLibrary.trashLink(TestLibrary.createLink(news, "Trashed garden", "https://g.example"))
            const s = screen()
            search(s, data.typed)
            if (data.rows.length === 0) {
                compare(s.controller.state, "noResults")
                const none = findByName(s, "searchNoResults")
                verify(none.visible)
                compare(findByName(none, "emptyTitle").text, data.message)
                verify(!findByName(s, "searchResults").visible)
            } else {
                compare(s.controller.state, "results")
                tryCompare(s.resultList, "count", data.rows.length)
                compareRows(s, data.rows)
            }
        }

        // A text that trims to the committed query changes nothing; any other
        // clears the refine field and selects "All".
        function test_commitKeepsOrResetsRefineAndFilter_data() {
            return [
                { tag: "trailing blank keeps them", next: "kit ", committed: "kit", refine: "kni", filter: "links" },
                { tag: "another text resets them", next: "ki", committed: "ki", refine: "", filter: "all" }
            ]
        }
        function test_commitKeepsOrResetsRefineAndFilter(data) {
            kitLibrary()
            const s = screen()
            search(s, "kit")
            s.toolbar.refineField.forceActiveFocus()
            typeText("kni")
            mouseClick(chip(s, "links"))
            compare(s.controller.filter, "links")
            compare(s.controller.refineText, "kni")

            s.queryField.forceActiveFocus()
            s.queryField.text = data.next
            wait(400)
            tryCompare(s.controller, "committedQuery", data.committed)
            compare(s.controller.refineText, data.refine)
            compare(s.toolbar.refineField.text, data.refine)
            compare(s.controller.filter, data.filter)
            verify(chip(s, data.filter).selected)
        }

        function test_chipCountsAndTheLinksFilter() {
            kitLibrary()
            const s = screen()
            search(s, "kit")
            verify(s.toolbar.visible)
            compare(chip(s, "all").text, "All (7)")
            compare(chip(s, "categories").text, "Categories (2)")
            compare(chip(s, "links").text, "Links (5)")
            verify(chip(s, "all").selected)
            compare(chip(s, "links").Accessible.name, "Links (5)")
            tryVerify(() => findByName(s.resultList, "categoriesHeader") !== null)
            compare(findByName(s.resultList, "categoriesHeader").title, "Categories")
            compare(findByName(s.resultList, "linksHeader").title, "Links")

            mouseClick(chip(s, "links"))
            verify(chip(s, "links").selected)
            verify(!chip(s, "all").selected)
            tryCompare(s.resultList, "count", 6)
            tryVerify(() => findByName(s.resultList, "categoriesHeader") === null)
            compareRows(s, ["linksHeader", "link:Kit one", "link:Kit two", "link:Knives", "link:Sewing",
                            "link:kit lower"])
            compare(chip(s, "all").text, "All (7)")
            compare(chip(s, "categories").text, "Categories (2)")
            compare(chip(s, "links").text, "Links (5)")
            // Tapping the selected chip keeps it.
            mouseClick(chip(s, "links"))
            compare(s.controller.filter, "links")
        }

        function test_refineWithoutMatchesThenCleared() {
            kitLibrary()
            const s = screen()
            search(s, "kit")
            s.toolbar.refineField.forceActiveFocus()
            typeText("zzz")
            // At once, without a pause.
            const none = findByName(s, "searchNothingShown")
            verify(none.visible)
            compare(findByName(none, "emptyTitle").text, "No results for “zzz”")
            verify(s.toolbar.visible)
            verify(!s.resultList.visible)
            compare(chip(s, "all").text, "All (0)")

            mouseClick(findByName(s.toolbar.refineField, "searchClear"))
            compare(s.controller.refineText, "")
            verify(!none.visible)
            verify(s.resultList.visible)
            tryCompare(s.resultList, "count", 9)
            compare(chip(s, "all").text, "All (7)")
        }

        // Both terms are marked: the committed query and the refine text.
        function test_rowsHighlightBothTerms() {
            kitLibrary()
            const s = screen()
            search(s, "kit")
            s.toolbar.refineField.forceActiveFocus()
            typeText("one")
            compareRows(s, ["linksHeader", "link:Kit one"])
            const title = findByName(rowFor(s, "Kit one"), "linkTitle")
            verify(title.highlighting)
            compare((title.text.match(/<span/g) || []).length, 2)
            verify(title.text.indexOf(">Kit</span>") >= 0)
            verify(title.text.indexOf(">one</span>") >= 0)
        }

        // Typing, refining, filtering, Enter and library changes never ask
        // the stores again for a text already shown.
        function test_oneStoreSearchPerCommittedText() {
            const ids = kitLibrary()
            const s = screen()
            const before = s.controller.storeSearches
            typeText("kit")
            tryCompare(s.controller, "committedQuery", "kit")
            tryCompare(s.controller, "state", "results")
            compare(s.controller.storeSearches, before + 1)

            s.toolbar.refineField.forceActiveFocus()
            typeText("kn")
            mouseClick(chip(s, "categories"))
            mouseClick(chip(s, "links"))
            s.queryField.forceActiveFocus()
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            wait(400)
            compare(s.controller.storeSearches, before + 1)

            // Not recomputed when the library changes meanwhile.
            TestLibrary.createLink(ids.kitchen, "Kit three", "https://h.example")
            TestLibrary.settle(200)
            compare(s.controller.storeSearches, before + 1)
            mouseClick(findByName(s.toolbar.refineField, "searchClear"))
            compare(s.controller.linkCount, 5)
            s.queryField.forceActiveFocus()

            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            tryCompare(s.controller, "committedQuery", "ki")
            compare(s.controller.storeSearches, before + 2)
        }

        // Recorded by Enter in the query field; Enter does not commit sooner.
        function test_recentSearchOrder_data() {
            const eleven = []
            for (let i = 1; i <= 11; ++i)
                eleven.push("query " + i)
            return [
                { tag: "case-insensitive repeat", records: ["News", "Maps", "news"], expected: ["news", "Maps"] },
                { tag: "eleventh drops the oldest", records: eleven, expected: eleven.slice(1).reverse() },
                { tag: "blank is not recorded", records: ["a", "   "], expected: ["a"] }
            ]
        }
        function test_recentSearchOrder(data) {
            const s = screen()
            for (let i = 0; i < data.records.length; ++i) {
                s.queryField.text = data.records[i]
                const committed = s.controller.committedQuery
                keyClick(Qt.Key_Return)
                compare(s.controller.committedQuery, committed)
            }
            compare(s.controller.recentSearches, data.expected)
            search(s, "")
            tryCompare(s.controller, "state", "recent")
            tryVerify(() => recentRows(s).length === data.expected.length)
            compare(recentRows(s).map(r => findByName(r, "recentText").text), data.expected)
        }

        function test_recentRowsRunRemoveAndClear() {
            kitLibrary()
            const s = screen()
            for (const text of ["Maps", "kit"]) {
                s.queryField.text = text
                keyClick(Qt.Key_Return)
            }
            search(s, "")
            tryCompare(s.controller, "state", "recent")
            tryVerify(() => recentRows(s).length === 2)

            // Choosing one commits at once and moves it to the head.
            mouseClick(recentRows(s)[1])
            compare(s.controller.committedQuery, "Maps")
            compare(s.queryField.text, "Maps")
            compare(s.queryField.cursorPosition, 4)
            compare(s.controller.recentSearches, ["Maps", "kit"])
            tryCompare(s.controller, "state", "noResults")

            search(s, "")
            tryCompare(s.controller, "state", "recent")
            tryVerify(() => recentRows(s).length === 2)
            mouseClick(findByName(recentRows(s)[0], "recentRemove"))
            compare(s.controller.recentSearches, ["kit"])
            mouseClick(findByName(s.recentView, "recentClearAll"))
            compare(s.controller.recentSearches, [])
            compare(s.controller.state, "prompt")
            verify(findByName(s, "searchPrompt").visible)
        }

        function test_openingResultsRecordsTheQuery() {
            const ids = kitLibrary()
            let s = screen()
            search(s, "kit")
            tryVerify(() => rowFor(s, "Kit one") !== null)
            mouseClick(rowFor(s, "Kit one"))
            opened("https://a.example")
            compare(s.controller.recentSearches, ["kit"])
            tryVerify(() => TestLibrary.link(ids.one).openCount === 1)

            search(s, "toolk")
            tryVerify(() => rowFor(s, "Toolkit") !== null)
            mouseClick(rowFor(s, "Toolkit"))
            // The search is replaced by the category in the Home branch.
            tryCompare(router, "location", "/home/category/" + ids.toolkit)
            compare(router.pages.count, 1)
            verify(router.pop())
            compare(router.location, "/home")
            s = openSearch()
            compare(s.controller.recentSearches, ["toolk", "kit"])
        }

        function test_keyboardMovesThroughResults() {
            kitLibrary()
            const s = screen()
            search(s, "kit")
            tryVerify(() => resultRows(s).length === 9)
            keyClick(Qt.Key_Down)
            verify(s.toolbar.refineField.activeFocus)
            keyClick(Qt.Key_Down)
            verify(s.resultList.activeFocus)
            compare(s.resultList.currentIndex, 1)
            compare(s.resultList.currentItem.category.name, "Kitchen")
            keyClick(Qt.Key_Up)
            verify(s.toolbar.refineField.activeFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            // Past the "Links" header.
            compare(s.resultList.currentIndex, 4)
            compare(s.resultList.currentItem.link.title, "Kit one")
            keyClick(Qt.Key_Return)
            opened("https://a.example")
            compare(s.controller.recentSearches, ["kit"])
        }

        function test_keyboardRunsARecentSearch() {
            const s = screen()
            for (const text of ["Maps", "kit"]) {
                s.queryField.text = text
                keyClick(Qt.Key_Return)
            }
            search(s, "")
            tryCompare(s.controller, "state", "recent")
            verify(s.queryField.activeFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(s.recentView.list.currentIndex, 1)
            keyClick(Qt.Key_Return)
            compare(s.controller.committedQuery, "Maps")
            verify(s.queryField.activeFocus)
        }

        function test_escapeAndBackLeave() {
            let s = screen()
            typeText("kit")
            keyClick(Qt.Key_Escape)
            compare(router.location, "/home")
            s = openSearch()
            mouseClick(findByName(s, "searchBack"))
            compare(router.location, "/home")
        }

        // Ctrl+A in the query field is the field's; in the results it selects
        // every link shown (not the categories), the selection's bar covers
        // the query bar.
        // Escape ends the selection first, then leaves; a new query ends it.
        function test_selectAllShownLinks() {
            const c = TestLibrary.createCategory("Kites")
            const a = TestLibrary.createLink(c, "Kite one", "https://one.example/")
            const b = TestLibrary.createLink(c, "Kite two", "https://two.example/")
            TestLibrary.createLink(c, "Roses", "https://roses.example/")
            const s = screen()
            const selection = BulkActions.selection("search")
            search(s, "kite")
            compare(s.controller.linkCount, 2)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(selection.active, false)
            compare(s.queryField.selectedText, "kite")

            s.enterResults()
            verify(s.resultList.activeFocus)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(selection.kind, "link")
            compare(selection.ids, [a, b])
            const bar = findByName(s, "selectionAppBar")
            tryVerify(() => bar.visible)
            compare(findByName(bar, "selectionTitle").text, "2 selected")

            keyClick(Qt.Key_Escape)
            compare(selection.active, false)
            tryVerify(() => !bar.visible)
            compare(router.location, "/search")

            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(selection.ids, [a, b])
            search(s, "roses")
            compare(selection.active, false)

            // Shift with the arrows extends it from the row the move began at;
            // a category row reached adds nothing.
            search(s, "kite")
            s.enterResults()
            compare(s.resultList.currentItem.kind, "category")
            keyClick(Qt.Key_Down, Qt.ShiftModifier)
            compare(selection.ids, [a])
            keyClick(Qt.Key_Down, Qt.ShiftModifier)
            compare(selection.ids, [a, b])
            keyClick(Qt.Key_Escape)
            compare(selection.active, false)
            // Upwards too, from the last link with nothing selected.
            keyClick(Qt.Key_Up, Qt.ShiftModifier)
            compare(selection.ids.slice().sort(), [a, b].sort())
            keyClick(Qt.Key_Escape)

            // Nothing of it outlives the screen.
            s.enterResults()
            search(s, "kite")
            s.enterResults()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(selection.ids, [a, b])
            mouseClick(findByName(bar, "selectionCancel"))
            compare(selection.active, false)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(selection.active, true)
            router.pop()
            tryCompare(router, "location", "/home")
            tryCompare(selection, "active", false)
        }

        // Rows are made as they scroll into view: a wildcard over many links
        // builds only the visible ones.
        function test_wildcardOverManyLinksBuildsOnlyVisibleRows() {
            const c = TestLibrary.createCategory("Bulk")
            for (let i = 0; i < 300; ++i)
                TestLibrary.createLink(c, "Item " + i, "https://bulk.example/" + i)
            const s = screen()
            search(s, "%")
            compare(s.controller.linkCount, 300)
            compare(s.controller.categoryCount, 1)
            tryCompare(s.resultList, "count", 303)
            verify(resultRows(s).length < 40, "rows built: " + resultRows(s).length)
        }

        // A large library whose index is out of step: the next search builds
        // it, the screen shows how far it has come, and the answer is the
        // scan's.
        function test_zzLargeLibraryShowsTheIndexBuild() {
            const c = TestLibrary.createCategory("Shorebirds")
            TestLibrary.createNumberedLinks(c, "Godwit", 20000)
            const s = screen()
            const seen = []
            const strip = findByName(s, "searchIndexProgress")
            const record = () => seen.push({ building: s.controller.indexBuilding,
                                             progress: s.controller.indexProgress,
                                             shown: strip.visible })
            s.controller.indexProgressChanged.connect(record)
            TestLibrary.outdateSearchIndex()
            search(s, "godwit 1999")
            s.controller.indexProgressChanged.disconnect(record)
            // Building, shown, moving forward, then gone.
            const shown = seen.filter(e => e.building)
            verify(shown.length >= 2, JSON.stringify(seen))
            verify(shown.every(e => e.shown), "the progress strip was hidden while building")
            for (let i = 1; i < shown.length; ++i)
                verify(shown[i].progress >= shown[i - 1].progress, JSON.stringify(shown))
            verify(!s.controller.indexBuilding)
            verify(!strip.visible)
            compare(s.controller.linkCount, 11) // 1999, 19990 ... 19999
            const first = ["linksHeader", "link:Godwit 1999", "link:Godwit 19990", "link:Godwit 19991"]
            tryVerify(() => JSON.stringify(rowTexts(s).slice(0, 4)) === JSON.stringify(first), 3000)
        }

        function test_arabicTextsAndMirroring() {
            kitLibrary()
            AppHost.localeController.setLocale("ar")
            tryCompare(AppHost, "language", "ar")
            const s = screen()
            verify(s.LayoutMirroring.enabled)
            compare(findByName(findByName(s, "searchPrompt"), "emptyTitle").text, "ابحث في تصنيفاتك وروابطك")
            search(s, "kit")
            compare(chip(s, "all").text, "الكل (7)")
            compare(chip(s, "categories").text, "التصنيفات (2)")
            compare(chip(s, "links").text, "الروابط (5)")
            compare(s.toolbar.refineField.placeholderText, "ابحث ضمن النتائج")
            // The chips start at the right edge.
            const all = chip(s, "all")
            const links = chip(s, "links")
            tryVerify(() => all.mapToItem(s, 0, 0).x > links.mapToItem(s, 0, 0).x, 2000, "the chips are not mirrored")
            search(s, "zz")
            compare(findByName(findByName(s, "searchNoResults"), "emptyTitle").text, "لا توجد نتائج لـ “zz”")
        }

        // "Match letter variants": off, only ASCII case is ignored; on, the
        // accented and Arabic variants are found as well. Flipped by mouse and
        // by keyboard, kept in the settings, and the same on a reopened screen.
        function test_letterVariantsSwitch() {
            const news = TestLibrary.createCategory("News")
            TestLibrary.createLink(news, "Ecole plain", "https://p.example")
            TestLibrary.createLink(news, "École du soir", "https://e.example")
            TestLibrary.createLink(news, "أحمد الكاتب", "https://a.example")
            let s = screen()
            const sw = s.letterVariantsSwitch
            verify(sw.visible)
            compare(sw.value, false)
            compare(sw.title, "Match letter variants")
            compare(sw.Accessible.role, Accessible.CheckBox)
            search(s, "ecole")
            compareRows(s, ["linksHeader", "link:Ecole plain"])

            mouseClick(sw)
            tryCompare(s.controller, "letterVariants", true)
            compare(sw.value, true)
            tryVerify(() => s.controller.state === "results")
            compareRows(s, ["linksHeader", "link:Ecole plain", "link:École du soir"])
            tryVerify(() => TestLibrary.dump().indexOf("search_letter_variants|true") >= 0, 3000,
                      "the switch was not stored")

            // Reopened: still on, and the query finds the variants at once.
            router.pop()
            s = openSearch()
            compare(s.letterVariantsSwitch.value, true)
            search(s, "احمد")
            compareRows(s, ["linksHeader", "link:أحمد الكاتب"])

            // By keyboard: Space on the focused switch turns it off again.
            s.letterVariantsSwitch.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(s.controller, "letterVariants", false)
            tryCompare(s.controller, "state", "noResults")
            tryVerify(() => TestLibrary.dump().indexOf("search_letter_variants|false") >= 0, 3000,
                      "turning it off was not stored")
            // Up from the switch goes back to the query field.
            s.letterVariantsSwitch.forceActiveFocus()
            keyClick(Qt.Key_Up)
            verify(s.queryField.activeFocus)

            // In Arabic: its own texts, and the same matching.
            AppHost.localeController.setLocale("ar")
            tryCompare(AppHost, "language", "ar")
            compare(s.letterVariantsSwitch.title, "مطابقة أشكال الحروف")
            mouseClick(s.letterVariantsSwitch)
            tryCompare(s.controller, "letterVariants", true)
            search(s, "أحمد")
            compareRows(s, ["linksHeader", "link:أحمد الكاتب"])
            search(s, "احمد")
            compareRows(s, ["linksHeader", "link:أحمد الكاتب"])
        }
    }
}

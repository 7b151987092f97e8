import QtQuick
import QtTest
import Quillbox
import QuillboxTest

// Home over a top level of many categories: the cards are made only for the
// lines on screen, yet every card is where the grid (or the group of rows in
// a compact window) puts it, and the keyboard reaches every one of them.
Item {
    id: top
    width: 1000
    height: 700

    AppRoot {
        id: app
        anchors.fill: parent
        LayoutMirroring.enabled: AppHost.rightToLeft
        LayoutMirroring.childrenInherit: true
    }

    TestCase {
        name: "HomeGrid"
        when: windowShown

        readonly property var router: AppHost.router
        property var ids: []
        readonly property int total: 70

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
        function countTiles(item) {
            let n = item.objectName && item.objectName.startsWith("categoryTile_") && item.visible ? 1 : 0
            const kids = item.children
            for (let i = 0; i < kids.length; ++i)
                n += countTiles(kids[i])
            return n
        }
        // Only what shows: lines the view has let go of may linger a moment.
        function findVisible(item, name) {
            if (!item || !item.visible)
                return null
            if (item.objectName === name)
                return item
            const kids = item.children
            for (let i = 0; i < kids.length; ++i) {
                const found = findVisible(kids[i], name)
                if (found)
                    return found
            }
            return null
        }
        function home() { return findByName(app, "homeScreen") }
        function view() { return findByName(home(), "homeFlick") }
        function tile(i) { return findVisible(view(), "categoryTile_" + ids[i]) }
        function focused() { return top.Window.activeFocusItem }
        // Wholly inside the list's viewport.
        function inView(item) {
            const v = view()
            const p = item.mapToItem(v, 0, 0)
            return p.y >= -1 && p.y + item.height <= v.height + 1
        }
        function setLanguage(language) {
            if (AppHost.language !== language) {
                AppHost.localeController.setLocale(language)
                tryCompare(AppHost, "language", language, 3000)
            }
            tryCompare(UiLanguage, "rightToLeft", language === "ar", 3000)
        }

        function initTestCase() {
            router.go("/home")
            tryCompare(router, "location", "/home", 5000)
            TestLibrary.clear()
            CategoryActions.dismissWelcome()
            const made = []
            // Zero-padded names: the name order is the creation order.
            for (let i = 0; i < total; ++i)
                made.push(TestLibrary.createCategory("Topic " + String(i).padStart(3, "0")))
            ids = made
            tryCompare(home().categoriesModel, "count", total, 5000)
        }
        function init() {
            failOnWarning(/Binding loop detected/)
            setLanguage("en")
            top.width = 1000
            router.go("/home")
            tryCompare(router, "location", "/home", 3000)
            tryCompare(top.Window.window, "width", 1000, 3000)
            tryVerify(() => view().lineColumns === CategoryRules.cardColumns(view().lineWidth), 3000)
            TestLibrary.settle(100)
            view().positionViewAtBeginning()
            tryVerify(() => tile(0) !== null, 3000)
            waitForRendering(view())
        }
        function cleanupTestCase() {
            setLanguage("en")
            top.width = 1000
        }

        // Each width class draws the cards of the top level in its order,
        // `columns` to a line (one row to a line in compact windows), in the
        // reading direction, and makes only about a screenful of them.
        function test_layoutAtEachBreakpoint_data() {
            return [
                { tag: "compact", width: 420, language: "en" },
                { tag: "medium", width: 700, language: "en" },
                { tag: "expanded", width: 1000, language: "en" },
                { tag: "wide", width: 1400, language: "en" },
                { tag: "expanded, Arabic", width: 1000, language: "ar" },
                { tag: "compact, Arabic", width: 420, language: "ar" },
            ]
        }
        function test_layoutAtEachBreakpoint(data) {
            setLanguage(data.language)
            top.width = data.width
            const v = view()
            tryCompare(top.Window.window, "width", data.width, 3000)
            tryVerify(() => tile(0) !== null && tile(0).width > 0, 3000)
            waitForRendering(v)
            // The breakpoints go by the window; the grid gets what the
            // navigation leaves of it.
            const cards = Theme.isMediumOrWider(data.width)
            const expanded = Theme.isExpandedLayout(data.width)
            const side = UiRules.sidePadding(v.width, expanded, 0, 0)
            const lineWidth = v.width - 2 * side
            const columns = cards ? CategoryRules.cardColumns(lineWidth) : 1
            const cardWidth = cards ? (lineWidth - (columns - 1) * 12) / columns : lineWidth
            const rtl = data.language === "ar"
            verify(rtl === tile(0).LayoutMirroring.enabled)
            const origin = tile(0).mapToItem(v, 0, 0)
            // The first two lines, card by card.
            for (let i = 0; i < 2 * columns; ++i) {
                const t = tile(i)
                verify(t !== null, "card " + i + " is not made")
                const p = t.mapToItem(v, 0, 0)
                const col = i % columns
                const line = Math.floor(i / columns)
                const x = rtl ? v.width - side - (col + 1) * cardWidth - col * 12 : side + col * (cardWidth + 12)
                fuzzyCompare(p.x, x, 1, "card " + i + " across")
                fuzzyCompare(t.width, cardWidth, 1, "card " + i + " width")
                if (cards) {
                    fuzzyCompare(t.height, CategoryRules.cardHeight(Theme.textScale), 1, "card " + i + " height")
                    fuzzyCompare(p.y, origin.y + line * (t.height + 12), 1, "card " + i + " down")
                } else if (i > 0) {
                    const prev = tile(i - 1).mapToItem(v, 0, 0)
                    fuzzyCompare(p.y, prev.y + tile(i - 1).height, 1, "row " + i + " down")
                }
                compare(findByName(t, "categoryName").text, "Topic " + String(i).padStart(3, "0"))
            }
            // Rows are pieces of one group: rounded at the top of the first.
            if (!cards)
                verify(tile(0).roundTop && !tile(1).roundTop && !tile(1).roundBottom)
            const made = countTiles(v)
            verify(made < total, made + " of " + total + " cards made for one screen")
            // The last card is there once scrolled to.
            v.positionViewAtEnd()
            tryVerify(() => tile(total - 1) !== null, 3000)
            if (!cards)
                verify(tile(total - 1).roundBottom)
        }

        // Home, End, Page Down and Up, and the arrows (mirrored in Arabic)
        // move the focus through all the cards, made or not, and bring the
        // focused one into view; the ends stop it.
        function test_keysReachEveryCard_data() {
            return [
                { tag: "cards", width: 1000, language: "en" },
                { tag: "cards, Arabic", width: 1000, language: "ar" },
                { tag: "rows", width: 420, language: "en" },
            ]
        }
        function test_keysReachEveryCard(data) {
            setLanguage(data.language)
            top.width = data.width
            tryCompare(top.Window.window, "width", data.width, 3000)
            tryVerify(() => tile(0) !== null, 3000)
            waitForRendering(view())
            const v = view()
            const rtl = data.language === "ar"
            const step = v.lineColumns
            tile(0).forceActiveFocus(Qt.TabFocusReason)
            verify(tile(0).activeFocus)

            keyClick(Qt.Key_End)
            tryVerify(() => tile(total - 1) !== null && tile(total - 1).activeFocus, 3000,
                      "End: the focus is on " + (focused() ? focused().objectName : "nothing"))
            tryVerify(() => inView(tile(total - 1)), 3000, "the last card is out of view")
            keyClick(Qt.Key_Down)
            verify(tile(total - 1).activeFocus, "Down past the last card")

            keyClick(Qt.Key_Home)
            tryVerify(() => tile(0) !== null && tile(0).activeFocus, 3000, "Home")
            tryVerify(() => inView(tile(0)), 3000)
            keyClick(Qt.Key_Up)
            verify(tile(0).activeFocus, "Up above the first card")

            keyClick(Qt.Key_Down)
            verify(tile(step).activeFocus, "Down: one line down")
            if (step > 1) {
                keyClick(rtl ? Qt.Key_Left : Qt.Key_Right)
                verify(tile(step + 1).activeFocus, "the next card in the reading direction")
                keyClick(rtl ? Qt.Key_Right : Qt.Key_Left)
                verify(tile(step).activeFocus, "back")
            }

            // A page down goes further than a line and keeps the card in view.
            keyClick(Qt.Key_PageDown)
            let at = -1
            tryVerify(() => { for (let i = 0; i < total; ++i) if (tile(i) && tile(i).activeFocus) { at = i; return true }
                              return false }, 3000)
            verify(at > 2 * step, "Page Down moved to card " + at)
            verify((at - step) % step === 0, "Page Down keeps the column")
            tryVerify(() => inView(tile(at)), 3000)
            keyClick(Qt.Key_PageUp)
            tryVerify(() => tile(step) !== null && tile(step).activeFocus, 3000, "Page Up comes back")
        }

        // Tab stops at one card of the grid and then leaves it; a card
        // scrolled away hands Tab on to one that is shown.
        function test_tabEntersAndLeavesOnce() {
            const pill = findByName(home(), "homeSearch")
            tile(0).forceActiveFocus(Qt.TabFocusReason)
            pill.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            tryVerify(() => focused() === tile(0), 3000, "Tab from the search: " + (focused() ? focused().objectName : "nothing"))
            const step = view().lineColumns
            keyClick(Qt.Key_Down)
            verify(tile(step).activeFocus)
            keyClick(Qt.Key_Tab)
            verify(focused() && !focused().objectName.startsWith("categoryTile_"),
                   "a second card is a tab stop: " + focused().objectName)
            verify(focused().objectName !== "categoryMenuButton", "Tab stops at a card's menu button")
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            verify(focused() === tile(step), "Shift+Tab comes back to the card last focused: " + focused().objectName)
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            verify(focused() && !focused().objectName.startsWith("categoryTile_"),
                   "Shift+Tab stays in the grid: " + focused().objectName)

            // The focused card scrolled far away: Tab still enters the grid.
            pill.forceActiveFocus(Qt.TabFocusReason)
            view().positionViewAtEnd()
            tryVerify(() => tile(view().lineColumns) === null, 3000, "the focused card's line stays made")
            keyClick(Qt.Key_Tab)
            tryVerify(() => focused() && focused().objectName.startsWith("categoryTile_"), 3000,
                      "Tab did not enter the grid: " + (focused() ? focused().objectName : "nothing"))
            tryVerify(() => inView(focused()), 3000)
        }
    }
}

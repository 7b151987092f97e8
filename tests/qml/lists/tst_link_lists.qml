import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Quillbox
import QuillboxTest

// The link lists by keyboard, over the real services and a category of 44
// links (more than a screenful, so most rows have no delegate until the
// list scrolls to them): every row is reached by the move keys and shown
// when focused, Tab enters a list once and leaves it once, and the
// header's buttons come before the rows.
Item {
    id: top
    width: 1000
    height: 700

    AppRoot {
        id: app
        anchors.fill: parent
    }

    TestCase {
        name: "LinkLists"
        when: windowShown

        readonly property var router: AppHost.router
        readonly property int linkCount: 44
        property string categoryId: ""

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
        function inWindow(name) { return findVisible(top.Window.window.contentItem, name) }
        function focused() { return top.Window.activeFocusItem }
        // As the screens' shortcuts read it.
        function focusedRow() { return ListKeys.focusedRow(focused(), "link") }
        function describe(i) {
            return i ? (i.objectName || String(i).replace(/\(0x[0-9a-f]+.*$/, "")) + " " + (i.Accessible.name || "")
                     : "nothing"
        }
        // The visible link rows of `list`, top to bottom.
        function shownRows(list) {
            const out = []
            const walk = item => {
                if (!item || !item.visible)
                    return
                if (item.keyboardListRole === "link") {
                    out.push(item)
                    return
                }
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(list.contentItem)
            out.sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y)
            return out
        }
        // The row lies wholly inside the part of the list that is not under
        // a header laid over it.
        function inView(list, row) {
            const top = row.mapToItem(list, 0, 0).y
            return top >= list.topMargin - 1 && top + row.height <= list.height + 1
        }
        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            AppMessages.hideSnackbar()
            router.go("/home")
            tryCompare(router, "currentName", "home", 3000)
            TestLibrary.clear()
            categoryId = TestLibrary.createCategory("Many")
            TestLibrary.createNumberedLinks(categoryId, "row", linkCount)
            TestLibrary.settle(100)
        }

        // Each screen that lists the 44 links, and its list.
        function screens() {
            return [
                { tag: "category", list: "categoryContents" },
                { tag: "favorites", list: "favoritesList", favorites: true },
                { tag: "search", list: "searchResultList", query: "row" },
            ]
        }
        function openList(data) {
            if (data.favorites) {
                for (let i = 0; i < linkCount; ++i)
                    TestLibrary.setFavorite("row-" + i, true)
                router.go("/favorites")
            } else if (data.query) {
                router.pushNamed("search")
                tryVerify(() => inWindow("searchQuery") !== null, 3000)
                const field = inWindow("searchQuery")
                field.forceActiveFocus()
                for (const c of data.query)
                    keyClick(c)
            } else {
                router.go("/home/category/" + categoryId)
            }
            let list = null
            tryVerify(() => (list = inWindow(data.list)) !== null && shownRows(list).length > 3, 5000,
                      "the list " + data.list + " shows no rows")
            waitForRendering(list)
            return list
        }
        // The ids in the order the rows show them, read from the model by
        // scrolling the list over them.
        function orderOf(list) {
            const ids = []
            for (let i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                list.forceLayout()
                const d = list.itemAtIndex(i)
                let row = null
                const find = item => {
                    if (!item || row)
                        return
                    if (item.keyboardListRole === "link")
                        row = item
                    for (let k = 0; k < item.children.length; ++k)
                        find(item.children[k])
                }
                find(d)
                if (row)
                    ids.push(row.linkId)
            }
            list.positionViewAtBeginning()
            return ids
        }

        function test_moveKeysReachEveryRowInView_data() { return screens() }
        function test_moveKeysReachEveryRowInView(data) {
            const list = openList(data)
            const order = orderOf(list)
            compare(order.length, linkCount)
            const first = shownRows(list)[0]
            first.forceActiveFocus(Qt.TabFocusReason)
            compare(focusedRow().linkId, order[0])

            // Down through all 44: each row focused is the next one and on screen.
            for (let i = 1; i < linkCount; ++i) {
                keyClick(Qt.Key_Down)
                const row = focusedRow()
                verify(row !== null, "Down " + i + " left the rows: " + describe(focused()))
                compare(row.linkId, order[i], "Down " + i)
                verify(inView(list, row), "row " + (i + 1) + " of " + linkCount + " is out of view")
            }
            keyClick(Qt.Key_Down)
            compare(focusedRow().linkId, order[linkCount - 1], "Down past the last row")

            // Return opens the row that has the focus, the one on screen.
            TestLibrary.clearOpenedUrls()
            keyClick(Qt.Key_Return)
            const url = TestLibrary.link(order[linkCount - 1]).url
            tryVerify(() => TestLibrary.openedUrls().length > 0, 3000, "Return opened nothing")
            compare(TestLibrary.openedUrls(), [url])

            keyClick(Qt.Key_Home)
            compare(focusedRow().linkId, order[0], "Home")
            verify(inView(list, focusedRow()))
            keyClick(Qt.Key_PageDown)
            const paged = order.indexOf(focusedRow().linkId)
            verify(paged > 2, "Page Down moved " + paged + " rows")
            verify(inView(list, focusedRow()))
            keyClick(Qt.Key_PageUp)
            compare(focusedRow().linkId, order[0], "Page Up back to the first")
            keyClick(Qt.Key_End)
            compare(focusedRow().linkId, order[linkCount - 1], "End")
            verify(inView(list, focusedRow()), "the last row is out of view after End")
            keyClick(Qt.Key_PageUp)
            const back = order.indexOf(focusedRow().linkId)
            verify(back < linkCount - 3 && back >= 0, "Page Up moved to " + back)
            verify(inView(list, focusedRow()))
        }

        // Tab from inside the list goes out of it after the focused row's
        // own buttons; Shift+Tab from there comes back to that row's
        // buttons, and one Tab cycle round the screen stops at one row.
        function test_tabEntersOnceAndLeavesOnce_data() { return screens() }
        function test_tabEntersOnceAndLeavesOnce(data) {
            const list = openList(data)
            const rows = shownRows(list)
            rows[2].forceActiveFocus(Qt.TabFocusReason)
            const start = rows[2]
            const rowsSeen = {}
            let leftAfter = -1
            for (let i = 0; i < 80; ++i) {
                keyClick(Qt.Key_Tab)
                const row = focusedRow()
                if (row)
                    rowsSeen[row.linkId] = true
                if (row === start && i > 0 && !focused().objectName.startsWith("copy")
                        && !focused().objectName.startsWith("linkMenu"))
                    break
                if (!row && leftAfter < 0)
                    leftAfter = i
            }
            verify(leftAfter >= 0 && leftAfter <= 2, "Tab left the list after " + leftAfter + " presses")
            compare(Object.keys(rowsSeen), [start.linkId], "Tab stopped at other rows than the focused one")
            verify(start.activeFocus, "a full Tab cycle came back to " + describe(focused()))
        }

        // The category screen: back, sort and the menu come before the rows
        // (the order a screen reader reads them in too): from Back, Tab
        // passes them and the filter to the rows, and the add button only
        // after.
        function test_headerButtonsComeBeforeTheRows() {
            openList({ list: "categoryContents" })
            const back = inWindow("backButton")
            back.forceActiveFocus(Qt.TabFocusReason)
            const order = []
            for (let i = 0; i < 40 && !focusedRow(); ++i) {
                keyClick(Qt.Key_Tab)
                order.push(focused().objectName)
            }
            verify(focusedRow() !== null, "Tab from Back never reached a row: " + order.join(", "))
            verify(order.indexOf("categoryViewOptions") >= 0 && order.indexOf("categoryScreenMenu") >= 0,
                   order.join(", "))
            verify(order.indexOf("categoryAdd") < 0, "the rows come after the add button: " + order.join(", "))
        }

        // ---- selection ----

        function selectionOf(data) {
            return BulkActions.selection(data.favorites ? "favorites" : "category:" + categoryId)
        }
        function selectable() {
            return [
                { tag: "category", list: "categoryContents" },
                { tag: "favorites", list: "favoritesList", favorites: true },
            ]
        }

        // The box that says a row can be picked shows on the row under the
        // pointer and on the focused row, and a click on it picks the row.
        function test_checkboxOnHoverAndFocus_data() { return selectable() }
        function test_checkboxOnHoverAndFocus(data) {
            const list = openList(data)
            const selection = selectionOf(data)
            selection.clear()
            const rows = shownRows(list)
            const box = row => findVisible(row, "rowCheckbox")
            mouseMove(top, 0, 0)
            for (const row of rows)
                verify(box(row) === null, "a box shows without hover or focus")
            mouseMove(rows[1], rows[1].width / 2, rows[1].height / 2)
            tryVerify(() => box(rows[1]) !== null, 2000, "no box on the row under the pointer")
            verify(box(rows[2]) === null)
            mouseMove(top, 0, 0)
            tryVerify(() => box(rows[1]) === null, 2000)

            rows[3].forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => box(rows[3]) !== null, 2000, "no box on the focused row")
            const target = box(rows[3])
            mouseClick(target, target.width / 2, target.height / 2)
            tryCompare(selection, "ids", [rows[3].linkId])
            verify(findVisible(rows[3], "selectedAvatar") !== null, "the picked row shows as selected")
            selection.clear()
        }

        // Ctrl+A picks every link of the list (all 44, not the rows made),
        // Shift+Down and Shift+End extend from the focused row.
        function test_ctrlAAndShiftMoves_data() { return selectable() }
        function test_ctrlAAndShiftMoves(data) {
            const list = openList(data)
            const order = orderOf(list)
            const selection = selectionOf(data)
            selection.clear()
            shownRows(list)[0].forceActiveFocus(Qt.TabFocusReason)
            compare(focusedRow().linkId, order[0])

            keyClick(Qt.Key_Down, Qt.ShiftModifier)
            compare(focusedRow().linkId, order[1])
            compare(selection.ids.slice().sort(), order.slice(0, 2).sort(), "Shift+Down")
            keyClick(Qt.Key_Down, Qt.ShiftModifier)
            compare(selection.ids.slice().sort(), order.slice(0, 3).sort(), "Shift+Down twice")
            keyClick(Qt.Key_End, Qt.ShiftModifier)
            compare(focusedRow().linkId, order[linkCount - 1])
            compare(selection.count, linkCount, "Shift+End")

            selection.clear()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(selection.count, linkCount, "Ctrl+A")
            compare(selection.ids.slice().sort(), order.slice().sort())
            keyClick(Qt.Key_Escape)
            compare(selection.count, 0)
        }

        // ---- density ----

        function findSegment(item, label) {
            if (!item)
                return null
            if (item.modelData !== undefined && item.modelData.label === label && item.isSelected !== undefined)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findSegment(item.children[i], label)
                if (found)
                    return found
            }
            return null
        }
        function chooseDensity(label) {
            router.go("/settings")
            let choice = null
            tryVerify(() => (choice = inWindow("densityChoice")) !== null, 3000, "no density choice in Settings")
            const segment = findSegment(choice, label)
            verify(segment !== null, "no segment " + label)
            waitForRendering(segment)
            mouseClick(segment)
            tryVerify(() => segment.isSelected, 3000)
        }

        // Settings > Appearance > Compact makes every link row one line of
        // icon, title and host, kept in the settings table; Comfortable
        // brings today's rows back.
        function test_densityKeptAndApplied_data() { return screens() }
        function test_densityKeptAndApplied(data) {
            chooseDensity("Compact")
            tryVerify(() => TestLibrary.dump().indexOf("list_density|compact") >= 0, 3000, "the choice was not stored")
            let list = openList(data)
            let row = shownRows(list)[0]
            tryVerify(() => row.height <= 44, 3000, "a compact row is " + row.height + " high")
            verify(findVisible(row, "linkInlineHost") !== null, "no host on the compact row's line")
            verify(findVisible(row, "linkHost") === null)
            compare(findVisible(row, "linkTitle").lineCount, 1)
            // The keys still reach the last row, in view.
            row.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_End)
            verify(inView(list, focusedRow()))

            chooseDensity("Comfortable")
            tryVerify(() => TestLibrary.dump().indexOf("list_density|comfortable") >= 0, 3000)
            list = openList(data)
            row = shownRows(list)[0]
            tryVerify(() => row.height >= 72, 3000, "a comfortable row is " + row.height + " high")
            verify(findVisible(row, "linkHost") !== null)
        }

        // A screen reader tells each row's buttons apart by the link's title.
        function test_rowButtonsNameTheirLink_data() { return screens() }
        function test_rowButtonsNameTheirLink(data) {
            const list = openList(data)
            const rows = shownRows(list)
            const names = {}
            for (const row of rows.slice(0, 3)) {
                const copy = findVisible(row, "copyLinkButton")
                const menu = findVisible(row, "linkMenuButton")
                compare(copy.Accessible.name, "Copy " + row.title)
                compare(menu.Accessible.name, "More options for " + row.title)
                // The tooltips stay short.
                compare(copy.tooltip, "Copy")
                compare(menu.tooltip, "More options")
                names[menu.Accessible.name] = true
            }
            compare(Object.keys(names).length, 3)
        }
    }
}

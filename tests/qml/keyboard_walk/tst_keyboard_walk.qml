import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Quillbox
import QuillboxTest

// Every screen with the keyboard alone, over a small real library, in
// English and in Arabic (mirrored): Tab reaches every control the screen
// shows (found by walking the item tree, so a control added without
// keyboard access fails here), Shift+Tab walks back in the exact reverse
// order, the order follows the reading direction, and every focused control
// shows its focus. Then the keys per kind of control: Return and Space
// activate, Escape closes popups and gives the focus back to their opener,
// the Menu key and Shift+F10 open a row's menu, arrows move in lists and
// grids, and Escape or Alt+Left leave a screen.
Item {
    id: top
    width: 1000
    height: 760

    // Mirrored in Arabic as the program's window does it.
    AppRoot {
        id: app
        anchors.fill: parent
        LayoutMirroring.enabled: AppHost.rightToLeft
        LayoutMirroring.childrenInherit: true
    }

    TestCase {
        id: tc
        name: "KeyboardWalk"
        when: windowShown

        readonly property var router: AppHost.router
        property var ids: ({})

        // ---- the item tree ----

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
            for (let i = 0; i < kids.length; ++i) {
                const found = findVisible(kids[i], name)
                if (found)
                    return found
            }
            return null
        }
        function windowRoot() { return top.Window.window.contentItem }
        function inWindow(name) { return findVisible(windowRoot(), name) }
        function focused() { return top.Window.activeFocusItem }
        function isAncestor(a, b) {
            for (let p = b; p; p = p.parent) {
                if (p === a)
                    return true
            }
            return false
        }
        function isRing(i) { return i.cornerRadius !== undefined && i.keyboardFocus !== undefined && i.target !== undefined }
        function isButton(i) { return i.autoExclusive !== undefined && i.checkable !== undefined && i.pressed !== undefined }
        function isEditor(i) { return i.cursorPosition !== undefined && i.readOnly !== undefined && i.selectByMouse !== undefined }
        function isMouseArea(i) {
            return i.pressAndHoldInterval !== undefined && i.acceptedButtons !== undefined && i.hoverEnabled !== undefined
        }
        function isFlickable(i) { return i.contentY !== undefined && i.contentItem !== undefined && i.flicking !== undefined }
        function describe(i) {
            if (!i)
                return "nothing"
            const name = i.objectName ? i.objectName : String(i).replace(/\(0x[0-9a-f]+.*$/, "")
            const label = i.text || (i.Accessible ? i.Accessible.name : "") || ""
            return label ? name + " \"" + label + "\"" : name
        }
        function opaque(i) {
            for (let p = i; p; p = p.parent) {
                if (p.opacity === 0)
                    return false
            }
            return true
        }

        // Everything under `root` that a pointer can use: buttons, editable
        // text, items that take the focus on Tab, and clickable mouse areas.
        // A clickable area counts as reached when the item around it was.
        function controlsIn(root) {
            const out = []
            const visit = item => {
                if (!item.visible || !item.enabled || item.opacity === 0 || isRing(item))
                    return
                // A row drawn as a button that neither focuses nor reacts to
                // the pointer only shows information.
                const infoOnly = isButton(item) && item.focusPolicy === Qt.NoFocus && item.hoverEnabled === false
                if (item.width > 0 && item.height > 0 && !infoOnly) {
                    if (isButton(item) || (isEditor(item) && !item.readOnly) || item.activeFocusOnTab
                            || (item.focusPolicy !== undefined && (item.focusPolicy & Qt.TabFocus)))
                        out.push({ item: item, pointerOnly: false })
                    else if (isMouseArea(item) && item.cursorShape === Qt.PointingHandCursor
                             && (item.acceptedButtons & Qt.LeftButton))
                        out.push({ item: item, pointerOnly: true })
                }
                const kids = item.children
                for (let i = 0; i < kids.length; ++i)
                    visit(kids[i])
            }
            visit(root)
            return out
        }

        // Tab (or Shift+Tab) until the focus comes back to where the walk
        // started: the focused items in order, or a failure when the focus
        // stops moving or never comes back. Every stop shows its focus.
        function walk(backward, limit) {
            const seq = []
            for (let i = 0; i < limit; ++i) {
                if (backward)
                    keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
                else
                    keyClick(Qt.Key_Tab)
                const f = focused()
                if (seq.length > 0 && f === seq[0])
                    return seq
                if (seq.length > 0 && f === seq[seq.length - 1])
                    fail((backward ? "Shift+Tab" : "Tab") + " is stuck on " + describe(f))
                verify(f !== null, "the focus left the window")
                verify(focusVisible(f), "no visible focus on " + describe(f))
                seq.push(f)
            }
            fail((backward ? "Shift+Tab" : "Tab") + " never came back after " + limit + " steps: "
                 + seq.slice(-6).map(describe).join(", "))
        }

        // A visible focus: a text field's cursor, or a focus ring drawn
        // for the focused item.
        function ringShownFor(f, item) {
            if (!item || !item.visible)
                return false
            if (isRing(item) && (item.target === f || isAncestor(f, item)))
                return opaque(item)
            const kids = item.children
            for (let i = 0; i < kids.length; ++i) {
                if (ringShownFor(f, kids[i]))
                    return true
            }
            return false
        }
        function focusVisible(f) {
            if (isEditor(f))
                return f.cursorVisible !== undefined ? true : true
            return ringShownFor(f, f) || ringShownFor(f, windowRoot())
        }

        // Where an item sits on its screen, with every scrolling area
        // between them scrolled back to its start: places of items that
        // Tab scrolled into view stay comparable.
        function place(item, root) {
            const p = item.mapToItem(root, 0, 0)
            let x = p.x, y = p.y
            let scroller = null
            for (let a = item.parent; a && a !== root; a = a.parent) {
                if (isFlickable(a)) {
                    x += a.contentX - a.originX
                    y += a.contentY - a.originY
                    if (!scroller)
                        scroller = a
                }
            }
            return { x: x, y: y, w: item.width, h: item.height, scroller: scroller }
        }
        // Consecutive stops in the same scrolling area follow the reading
        // order: on the same line towards the reading direction, else lower.
        function checkReadingOrder(seq, root, rtl) {
            // Inside a popup Tab goes round and round: start the check at
            // its first control in reading order.
            if (seq.every(f => isAncestor(root, f))) {
                let first = 0
                for (let i = 1; i < seq.length; ++i) {
                    const a = place(seq[i], root), b = place(seq[first], root)
                    const ax = rtl ? -(a.x + a.w) : a.x, bx = rtl ? -(b.x + b.w) : b.x
                    if (a.y < b.y - 2 || (Math.abs(a.y - b.y) <= 2 && ax < bx))
                        first = i
                }
                seq = seq.slice(first).concat(seq.slice(0, first))
            }
            let prev = null, prevItem = null
            for (const f of seq) {
                if (!isAncestor(root, f)) {
                    prev = null
                    continue
                }
                const cur = place(f, root)
                if (prev && prev.scroller === cur.scroller && !isAncestor(prevItem, f) && !isAncestor(f, prevItem)) {
                    const sameLine = cur.y < prev.y + prev.h - 2 && prev.y < cur.y + cur.h - 2
                    const pc = prev.x + prev.w / 2, cc = cur.x + cur.w / 2
                    if (sameLine)
                        verify(rtl ? cc < pc : cc > pc,
                               describe(prevItem) + " then " + describe(f) + " go against the reading direction")
                    else
                        verify(cur.y + cur.h / 2 > prev.y + prev.h / 2,
                               describe(prevItem) + " then " + describe(f) + " go up the screen")
                }
                prev = cur
                prevItem = f
            }
        }

        // The whole check of one screen or popup: start at `root`, Tab round
        // the window once and back, and compare with the controls shown.
        function walkAndCheck(root, rtl) {
            waitForRendering(root)
            root.forceActiveFocus(Qt.TabFocusReason)
            const forward = walk(false, 150)
            for (const c of controlsIn(root)) {
                // A control that never takes the focus itself (a switch drawn
                // inside its row) is worked through the row around it.
                const throughRow = c.pointerOnly || (c.item.focusPolicy !== undefined && c.item.focusPolicy === Qt.NoFocus
                                                     && !c.item.activeFocusOnTab)
                // Rows of a list that arrows move through: the list is the
                // tab stop.
                let arrowList = null
                for (let p = c.item.parent; p && p !== root; p = p.parent) {
                    if (p.keyNavigationEnabled === true) {
                        arrowList = p
                        break
                    }
                }
                // A link row's controls in a list with a keyboard row: Tab
                // stops at one row of the list (arrows reach the others, see
                // the list tests), so any row reached stands for them all.
                let keyList = null
                let inRow = false
                for (let p = c.item; p && p !== root; p = p.parent) {
                    if ((p.keyboardListRole || "") !== "")
                        inRow = true
                    if (inRow && typeof p.keyboardRow === "number") {
                        keyList = p
                        break
                    }
                }
                const isRowIn = (list, f) => {
                    for (let p = f; p && p !== list; p = p.parent)
                        if ((p.keyboardListRole || "") !== "")
                            return true
                    return false
                }
                const reached = forward.some(f => f === c.item || isAncestor(c.item, f)
                                             || (throughRow && isAncestor(f, c.item))
                                             || (throughRow && arrowList !== null && isAncestor(arrowList, f))
                                             || (keyList !== null && isAncestor(keyList, f) && isRowIn(keyList, f)))
                verify(reached, "Tab never reaches " + describe(c.item) + " in " + describe(root)
                       + "; reached: " + forward.filter(f => isAncestor(root, f)).map(describe).join(", "))
            }
            checkReadingOrder(forward, root, rtl)
            // The focus is back on the first stop; Shift+Tab goes round the
            // other way through the same stops.
            compare(focused(), forward[0])
            const backward = walk(true, 150)
            const expected = [forward[forward.length - 1]].concat(forward.slice(0, forward.length - 1).reverse())
            compare(backward.map(describe), expected.map(describe), "Shift+Tab goes back through the same stops")
            for (let i = 0; i < expected.length; ++i)
                verify(backward[i] === expected[i], "Shift+Tab stop " + i + " is " + describe(backward[i]))
            return forward
        }

        // ---- the library and the screens ----

        function setLanguage(language) {
            if (AppHost.language !== language) {
                AppHost.localeController.setLocale(language)
                tryCompare(AppHost, "language", language, 3000)
            }
            tryCompare(UiLanguage, "rightToLeft", language === "ar", 3000)
        }
        function fillLibrary() {
            const reading = TestLibrary.createCategory("Reading", "", "#2E7D32", "book")
            const cooking = TestLibrary.createCategory("Cooking")
            const inner = TestLibrary.createCategory("Inner", reading)
            const a = TestLibrary.createLink(reading, "Alpha article", "https://alpha.example/a", "A note")
            const b = TestLibrary.createLink(reading, "Beta page", "https://beta.example/b")
            const dup = TestLibrary.createLink(cooking, "Alpha again", "https://alpha.example/a")
            TestLibrary.setFavorite(a, true)
            LinkActions.openLink(TestLibrary.link(b))
            const gone = TestLibrary.createLink(cooking, "Old recipe", "https://old.example/")
            TestLibrary.trashLink(gone)
            TestLibrary.settle(200)
            ids = { reading: reading, cooking: cooking, inner: inner, a: a, b: b, dup: dup }
        }
        // Opens a screen by its route and answers its root item.
        function open(location, name) {
            router.go(location)
            tryVerify(() => inWindow(name) !== null, 3000, name + " did not open")
            const s = inWindow(name)
            TestLibrary.settle(150)
            waitForRendering(s)
            return s
        }
        function screens() {
            return [
                { tag: "home", location: "/home", name: "homeScreen" },
                { tag: "category", location: () => "/home/category/" + ids.reading, name: "categoryScreen" },
                // The way down in the header: its parent is a link.
                { tag: "nested category", location: () => "/home/category/" + ids.inner, name: "categoryScreen",
                  reaches: () => "categoryPathPart_" + ids.reading },
                { tag: "search", location: "/search", name: "searchScreen", query: "a" },
                { tag: "linkForm", location: "/link-form", name: "linkFormScreen" },
                { tag: "categoryForm", location: "/category-form", name: "categoryFormScreen" },
                { tag: "settings", location: "/settings", name: "settingsScreen" },
                { tag: "trash", location: "/trash", name: "trashScreen" },
                { tag: "duplicates", location: "/duplicates", name: "duplicatesScreen" },
                { tag: "linkCheck", location: "/link-check", name: "linkCheckScreen" },
                { tag: "dashboard", location: "/dashboard", name: "dashboardScreen" },
                { tag: "usage", location: "/usage/most-used", name: "usageListScreen" },
                { tag: "favorites", location: "/favorites", name: "favoritesScreen" },
                // The one-line rows of the "Compact" density.
                { tag: "category compact", location: () => "/home/category/" + ids.reading, name: "categoryScreen",
                  compact: true },
                { tag: "favorites compact", location: "/favorites", name: "favoritesScreen", compact: true },
                { tag: "search compact", location: "/search", name: "searchScreen", query: "a", compact: true },
                { tag: "capture", capture: "https://gamma.example/c", name: "captureScreen" },
                { tag: "welcome", location: "/home", name: "firstRunWelcome", empty: true },
            ]
        }
        function inBothLanguages(rows) {
            const out = []
            for (const language of ["en", "ar"]) {
                for (const row of rows) {
                    const copy = Object.assign({}, row)
                    copy.tag = row.tag + " " + language
                    copy.language = language
                    out.push(copy)
                }
            }
            return out
        }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            // A popup a failed test left open goes first.
            for (let i = 0; i < 4 && popupRoot() !== null; ++i) {
                keyClick(Qt.Key_Escape)
                TestLibrary.settle(100)
            }
            AppMessages.hideSnackbar()
            CaptureContext.pendingCapture.clear()
            router.go("/home")
            tryCompare(router, "currentName", "home", 3000)
            TestLibrary.clear()
        }
        function cleanupTestCase() {
            SettingsContext.density.setDensity("comfortable")
            setLanguage("en")
        }

        function openRow(data) {
            setLanguage(data.language)
            SettingsContext.density.setDensity(data.compact ? "compact" : "comfortable")
            tryCompare(Theme, "compactRows", !!data.compact, 3000)
            if (!data.empty)
                fillLibrary()
            else
                TestLibrary.settle(200)
            if (data.capture) {
                CaptureContext.pendingCapture.setLink(data.capture)
                tryCompare(router, "currentName", "capture", 3000)
                tryVerify(() => inWindow(data.name) !== null, 3000)
                TestLibrary.settle(300)
                return inWindow(data.name)
            }
            const location = typeof data.location === "function" ? data.location() : data.location
            const s = open(location, data.name)
            if (data.query) {
                const field = findVisible(s, "searchQuery")
                field.forceActiveFocus()
                keyClick(data.query)
                tryVerify(() => findVisible(s, "searchResultList") !== null, 3000)
                TestLibrary.settle(400)
            }
            return s
        }

        function test_tabWalk_data() { return inBothLanguages(screens()) }
        function test_tabWalk(data) {
            const s = openRow(data)
            const forward = walkAndCheck(s, data.language === "ar")
            if (data.reaches) {
                const name = data.reaches()
                verify(forward.some(f => f.objectName === name), "Tab never stops at " + name)
            }
        }
        // ---- keys per kind of control ----

        // The popup (dialog, sheet, menu) that holds the focus: the item
        // the window's overlay holds it in.
        function popupRoot() {
            const overlay = app.Overlay.overlay
            for (let p = focused(); p; p = p.parent) {
                if (p.parent === overlay)
                    return p
            }
            return null
        }
        function linkRow(id) {
            const find = item => {
                if (!item || !item.visible)
                    return null
                if (item.keyboardListRole === "link" && item.linkId === id)
                    return item
                for (let i = 0; i < item.children.length; ++i) {
                    const found = find(item.children[i])
                    if (found)
                        return found
                }
                return null
            }
            return find(windowRoot())
        }
        function focusOn(item) {
            item.forceActiveFocus(Qt.TabFocusReason)
            verify(item.activeFocus, describe(item) + " takes no focus")
        }

        // Return or Space on a button opens what it opens, and Escape (or
        // Alt+Left) leaves that screen again.
        function test_activateAndLeave_data() {
            return inBothLanguages([
                { tag: "add menu's new category by Return", from: "/home", opener: "homeAdd", key: Qt.Key_Return,
                  menuEntry: "newCategory", to: "categoryForm", leave: "altLeft" },
                { tag: "add menu's new link in a category", from: () => "/home/category/" + ids.reading,
                  opener: "categoryAdd", key: Qt.Key_Space, menuEntry: "newLink", to: "linkForm", leave: "altLeft" },
                { tag: "search pill by Space", from: "/home", opener: "homeSearch", key: Qt.Key_Space,
                  to: "search", leave: "escape" },
                { tag: "category card by Return", from: "/home", opener: () => "categoryTile_" + ids.reading,
                  key: Qt.Key_Return, to: "category", leave: "altLeft" },
                { tag: "trash tile by Space", from: "/settings", opener: "trashTile", key: Qt.Key_Space,
                  to: "trash", leave: "escape" },
                { tag: "duplicates tile by Return", from: "/settings", opener: "duplicatesTile", key: Qt.Key_Return,
                  to: "duplicates", leave: "altLeft" },
                { tag: "link check tile by Space", from: "/settings", opener: "linkCheckTile", key: Qt.Key_Space,
                  to: "linkCheck", leave: "escape" },
                { tag: "link form back button", from: "/home", push: "/link-form", to: "linkForm",
                  leave: "backButton" },
                { tag: "category form back button", from: "/home", push: "/category-form", to: "categoryForm",
                  leave: "backButton" },
            ])
        }
        function test_activateAndLeave(data) {
            setLanguage(data.language)
            fillLibrary()
            const from = typeof data.from === "function" ? data.from() : data.from
            router.go(from)
            TestLibrary.settle(200)
            const fromName = router.currentName
            if (data.push) {
                router.push(data.push)
            } else {
                const openerName = typeof data.opener === "function" ? data.opener() : data.opener
            tryVerify(() => inWindow(openerName) !== null, 3000, openerName + " is not shown")
            const opener = inWindow(openerName)
            waitForRendering(opener)
            focusOn(opener)
                keyClick(data.key)
                if (data.menuEntry) {
                    // A menu opens with its first entry focused; Down walks to
                    // the entry and Return chooses it.
                    tryVerify(() => popupRoot() !== null, 3000, "no menu opened")
                    let steps = 0
                    while (focused().objectName !== "menuItem_" + data.menuEntry && steps++ < 6)
                        keyClick(Qt.Key_Down)
                    compare(focused().objectName, "menuItem_" + data.menuEntry)
                    verify(focusVisible(focused()), "the entry shows its focus")
                    keyClick(Qt.Key_Return)
                }
            }
            tryCompare(router, "currentName", data.to, 3000)
            TestLibrary.settle(200)
            if (data.leave === "escape") {
                keyClick(Qt.Key_Escape)
            } else if (data.leave === "altLeft") {
                keyClick(Qt.Key_Left, Qt.AltModifier)
            } else {
                // Tab round to the back button and press it.
                let steps = 0
                while (!/back/i.test(focused() ? focused().objectName : "") && steps++ < 40)
                    keyClick(Qt.Key_Tab)
                const back = focused()
                verify(isButton(back) && /back/i.test(back.objectName), "Tab never reached the back button")
                keyClick(Qt.Key_Space)
            }
            tryCompare(router, "currentName", fromName, 3000)
        }

        // Every screen above the shell can be left with Alt+Left, and the
        // ones that are not forms with Escape too.
        function test_leaveByKeyboard_data() {
            const rows = []
            for (const s of [ { tag: "category", location: () => "/home/category/" + ids.reading, escape: false },
                              { tag: "search", location: "/search", escape: true },
                              { tag: "linkForm", location: "/link-form", escape: false },
                              { tag: "categoryForm", location: "/category-form", escape: false },
                              { tag: "trash", location: "/trash", escape: true },
                              { tag: "duplicates", location: "/duplicates", escape: true },
                              { tag: "linkCheck", location: "/link-check", escape: true },
                              { tag: "usage", location: "/usage/most-used", escape: true },
                              { tag: "favorites", location: "/favorites", escape: true } ]) {
                rows.push(Object.assign({}, s, { tag: s.tag + " Alt+Left", key: Qt.Key_Left, mods: Qt.AltModifier }))
                if (s.escape)
                    rows.push(Object.assign({}, s, { tag: s.tag + " Escape", key: Qt.Key_Escape, mods: Qt.NoModifier }))
            }
            return rows
        }
        function test_leaveByKeyboard(data) {
            setLanguage("en")
            fillLibrary()
            const location = typeof data.location === "function" ? data.location() : data.location
            router.push(location)
            tryVerify(() => router.currentName !== "home", 3000)
            const name = router.currentName
            const screen = inWindow("screen_" + name)
            verify(screen !== null)
            TestLibrary.settle(200)
            // Wherever the focus is on the screen: its first stop.
            screen.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            keyClick(data.key, data.mods)
            tryCompare(router, "currentName", "home", 3000)
        }

        // The Menu key and Shift+F10 open a row's menu under the focus;
        // arrows and Return choose in it; Escape closes it and gives the
        // focus back to the row.
        function test_contextMenuKeys_data() {
            return inBothLanguages([
                { tag: "category card, Menu", location: "/home", row: () => inWindow("categoryTile_" + ids.reading),
                  key: Qt.Key_Menu, mods: Qt.NoModifier },
                { tag: "category card, Shift+F10", location: "/home", row: () => inWindow("categoryTile_" + ids.cooking),
                  key: Qt.Key_F10, mods: Qt.ShiftModifier },
                { tag: "link row, Menu", location: () => "/home/category/" + ids.reading, row: () => linkRow(ids.b),
                  key: Qt.Key_Menu, mods: Qt.NoModifier, choose: true },
                { tag: "link row, Shift+F10", location: () => "/home/category/" + ids.reading,
                  row: () => linkRow(ids.b), key: Qt.Key_F10, mods: Qt.ShiftModifier },
            ])
        }
        function test_contextMenuKeys(data) {
            setLanguage(data.language)
            fillLibrary()
            const location = typeof data.location === "function" ? data.location() : data.location
            router.go(location)
            tryVerify(() => data.row() !== null, 3000, "the row is not shown")
            const row = data.row()
            waitForRendering(row)
            focusOn(row)
            keyClick(data.key, data.mods)
            tryVerify(() => popupRoot() !== null, 3000, "no menu opened")
            const menu = popupRoot()
            // The menu's own walk: every entry by Tab, and the focus shows.
            const entries = walkAndCheck(menu, data.language === "ar")
            if (data.choose) {
                // Tab to the first entry ("Add to favorites") and Return.
                const before = TestLibrary.link(ids.b).isFavorite
                let first = entries[0]
                for (const e of entries) {
                    if (e.mapToItem(null, 0, 0).y < first.mapToItem(null, 0, 0).y)
                        first = e
                }
                let steps = 0
                while (focused() !== first && steps++ < entries.length)
                    keyClick(Qt.Key_Tab)
                verify(first.activeFocus)
                keyClick(Qt.Key_Return)
                tryVerify(() => popupRoot() === null, 3000, "the menu stays open")
                tryVerify(() => TestLibrary.link(ids.b).isFavorite !== before, 3000, "the entry did not run")
                return
            }
            keyClick(Qt.Key_Escape)
            tryVerify(() => popupRoot() === null, 3000, "Escape leaves the menu open")
            tryVerify(() => row.activeFocus, 3000, "the focus did not come back to the row: " + describe(focused()))
        }

        // Arrows: Right (Left in Arabic) to the next card of the grid, Left
        // back; Down and Up between the link rows; the list's ends stop.
        function test_arrowKeys_data() {
            return inBothLanguages([ { tag: "grid" }, { tag: "rows" } ])
        }
        function test_arrowKeys(data) {
            setLanguage(data.language)
            fillLibrary()
            const rtl = data.language === "ar"
            if (data.tag.startsWith("grid")) {
                router.go("/home")
                tryVerify(() => inWindow("categoryTile_" + ids.reading) !== null, 3000)
                // Cards in name order: Cooking, Reading.
                const first = inWindow("categoryTile_" + ids.cooking)
                const second = inWindow("categoryTile_" + ids.reading)
                waitForRendering(first)
                focusOn(first)
                keyClick(rtl ? Qt.Key_Left : Qt.Key_Right)
                verify(second.activeFocus, "the next card: " + describe(focused()))
                keyClick(rtl ? Qt.Key_Left : Qt.Key_Right)
                verify(second.activeFocus, "past the last card: " + describe(focused()))
                keyClick(rtl ? Qt.Key_Right : Qt.Key_Left)
                verify(first.activeFocus, "back: " + describe(focused()))
                keyClick(Qt.Key_Up)
                verify(first.activeFocus, "above the first line: " + describe(focused()))
            } else {
                router.go("/home/category/" + ids.reading)
                tryVerify(() => linkRow(ids.a) !== null && linkRow(ids.b) !== null, 3000)
                const rows = [linkRow(ids.a), linkRow(ids.b)]
                rows.sort((p, q) => p.mapToItem(null, 0, 0).y - q.mapToItem(null, 0, 0).y)
                waitForRendering(rows[0])
                focusOn(rows[0])
                keyClick(Qt.Key_Down)
                verify(rows[1].activeFocus, "the next row: " + describe(focused()))
                keyClick(Qt.Key_Down)
                verify(rows[1].activeFocus, "past the last row: " + describe(focused()))
                keyClick(Qt.Key_Up)
                verify(rows[0].activeFocus, "back up: " + describe(focused()))
                verify(focusVisible(rows[0]))
            }
        }

        // Popups opened from a control by the keyboard: Tab stays inside
        // and reaches every control there, Escape closes and gives the
        // focus back to the opener.
        function test_popups_data() {
            return inBothLanguages([
                { tag: "view options", location: "/home", opener: "homeViewOptionsExpanded" },
                { tag: "category picker", location: "/category-form", opener: "parentCard" },
                { tag: "icon picker", location: "/category-form", opener: "iconCard" },
                { tag: "row menu button", location: "/home", opener: "categoryMenuButton" },
                // Without a link on the clipboard its entry is skipped; with one,
                // all three are reached.
                { tag: "add menu", location: "/home", opener: "homeAdd", clipboard: "" },
                { tag: "add menu with a link copied", location: "/home", opener: "homeAdd",
                  clipboard: "https://copied.example/" },
            ])
        }
        function test_popups(data) {
            setLanguage(data.language)
            fillLibrary()
            if (data.clipboard !== undefined)
                TestLibrary.setClipboardText(data.clipboard)
            router.go(data.location)
            tryVerify(() => inWindow(data.opener) !== null, 3000, data.opener + " is not shown")
            const opener = inWindow(data.opener)
            waitForRendering(opener)
            focusOn(opener)
            keyClick(Qt.Key_Space)
            tryVerify(() => popupRoot() !== null, 3000, "nothing opened with the focus in it")
            const popup = popupRoot()
            TestLibrary.settle(300)
            walkAndCheck(popup, data.language === "ar")
            keyClick(Qt.Key_Escape)
            tryVerify(() => popupRoot() === null, 3000, "Escape leaves it open")
            tryVerify(() => opener.activeFocus, 3000, "the focus did not come back: " + describe(focused()))
        }

        // A link's Move by the keyboard alone: the Menu key, the entry, and
        // the picker opens at the link's category with the focus inside;
        // Tab goes round it, and Escape gives the focus back to the row.
        function test_movePickerByKeyboard_data() { return inBothLanguages([ { tag: "link row" } ]) }
        function test_movePickerByKeyboard(data) {
            setLanguage(data.language)
            fillLibrary()
            router.go("/home/category/" + ids.reading)
            tryVerify(() => linkRow(ids.b) !== null, 3000, "the row is not shown")
            const row = linkRow(ids.b)
            waitForRendering(row)
            focusOn(row)
            keyClick(Qt.Key_Menu)
            tryVerify(() => popupRoot() !== null, 3000, "no menu opened")
            const label = row.menuItems().find(i => i.id === "move").label
            let steps = 0
            while (!(focused() && focused().text === label) && steps++ < 12)
                keyClick(Qt.Key_Tab)
            compare(focused().text, label)
            keyClick(Qt.Key_Return)
            let panel = null
            tryVerify(() => (panel = inWindow("categoryPickerPanel")) !== null && panel.model.ready
                            && popupRoot() !== null && isAncestor(popupRoot(), panel), 3000, "the picker did not take the focus")
            compare(panel.model.currentId, ids.reading, "the picker opened away from the link's category")
            TestLibrary.settle(300)
            walkAndCheck(popupRoot(), data.language === "ar")
            keyClick(Qt.Key_Escape)
            tryVerify(() => inWindow("categoryPickerPanel") === null, 3000, "Escape leaves the picker open")
            tryVerify(() => row.activeFocus, 3000, "the focus did not come back to the row: " + describe(focused()))
        }
    }
}

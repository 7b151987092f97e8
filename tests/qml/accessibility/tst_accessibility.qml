import QtQuick
import QtQuick.Controls
import QtTest
import Quillbox
import QuillboxTest

// What a screen reader gets from every screen: each control a user can act
// on (buttons, tiles, chips, swatches, switches, rows, fields, menus,
// dialogs) is in the accessibility tree with a name and a role that fits
// it, and selection, checked and busy states are exposed.
Item {
    id: top
    width: 1000
    height: 800

    AppRoot {
        id: app
        anchors.fill: parent
    }

    TestCase {
        id: tc
        name: "Accessibility"
        when: windowShown

        readonly property var router: AppHost.router
        property string travelId
        property string workId
        property var linkIds: []

        // Roles that say "nothing to act on here": an interactive item with
        // one of them is announced as plain text, a picture or nothing.
        readonly property var silentRoles: ["NoRole", "Client", "Pane", "StaticText", "Graphic", "Border",
                                            "Separator", "Whitespace", "Grouping", "Form", "LayeredPane"]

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
        function windowRoot() { return top.Window.window.contentItem }
        function findInWindow(name) { return findByName(windowRoot(), name) }
        function describe(entry) {
            let path = []
            for (let p = entry.item; p && path.length < 6; p = p.parent) {
                if (p.objectName)
                    path.push(p.objectName)
            }
            return entry.className + (path.length ? " in " + path.join(" < ") : "")
        }
        // Every problem a screen reader user would meet on what shows now.
        function problems() {
            AccessibilityProbe.activate()
            TestLibrary.settle(50)
            const out = []
            const items = AccessibilityProbe.interactiveItems(windowRoot())
            for (let i = 0; i < items.length; ++i) {
                const e = items[i]
                const node = e.node
                if (!node.role) {
                    out.push(describe(e) + ": not in the accessibility tree")
                } else if (!node.name || node.name.trim() === "") {
                    out.push(describe(e) + ": no accessible name (" + node.role + ")")
                } else if (e.textInput && node.role !== "EditableText") {
                    out.push(describe(e) + " '" + node.name + "': a text field with role " + node.role)
                } else if (!e.textInput && silentRoles.indexOf(node.role) >= 0) {
                    out.push(describe(e) + " '" + node.name + "': an interactive item with role " + node.role)
                } else if (e.declaredRole !== "" && e.declaredRole !== node.role) {
                    out.push(describe(e) + " '" + node.name + "': declared " + e.declaredRole
                             + " but screen readers get " + node.role)
                } else if (e.checkable && node.states.indexOf("checkable") < 0) {
                    out.push(describe(e) + " '" + node.name + "': checkable but not said to be")
                }
            }
            return out.concat(treeProblems())
        }
        // What the tree itself gets wrong, whatever the items are: a node a
        // reader can move to without a name, a heading that says nothing, a
        // group of choices that does not say what it chooses.
        function treeProblems() {
            const out = []
            const nodes = AccessibilityProbe.tree(windowRoot())
            for (let i = 0; i < nodes.length; ++i) {
                const n = nodes[i]
                if (n.states.indexOf("invisible") >= 0 || (n.item && !isShowing(n.item)))
                    continue
                const unnamed = !n.name || n.name.trim() === ""
                const what = n.role + (n.item ? " " + describe({ item: n.item, className: "" }).trim() : "")
                if (unnamed && n.states.indexOf("focusable") >= 0)
                    out.push(what + ": focusable without a name")
                else if (unnamed && n.role === "Heading")
                    out.push(what + ": a heading without text")
                else if (unnamed && n.role === "Grouping" && childRoles(nodes, i).some(r => r === "RadioButton" || r === "CheckBox"))
                    out.push(what + ": a group of choices without a name")
            }
            return out
        }
        function childRoles(nodes, index) {
            const roles = []
            for (let j = index + 1; j < nodes.length && nodes[j].depth > nodes[index].depth; ++j)
                if (nodes[j].depth === nodes[index].depth + 1)
                    roles.push(nodes[j].role)
            return roles
        }
        function isShowing(item) {
            for (let p = item; p; p = p.parent)
                if (!p.visible || p.opacity <= 0)
                    return false
            return item.width > 0 && item.height > 0
        }
        function expectClean(what) {
            const found = problems()
            if (found.length > 0)
                fail(what + ":\n  " + found.join("\n  "))
            verify(AccessibilityProbe.interactiveItems(windowRoot()).length > 0, what + ": nothing interactive found")
        }
        // The screen on top of the home branch (earlier screens of the
        // branch stay alive underneath).
        function topScreen() {
            const stack = findByName(app, "branch0")
            let last = null
            for (let i = 0; i < stack.children.length; ++i) {
                const c = stack.children[i]
                if (c.item && c.visible)
                    last = c.item
            }
            return last ? last.item : null
        }
        function openCategory(id) {
            showScreen("/home", "homeScreen")
            router.pushNamed("category", { id: id })
            tryVerify(() => topScreen() && topScreen().objectName === "categoryScreen", 5000)
            const screen = topScreen()
            waitForRendering(screen)
            TestLibrary.settle(400)
            return screen
        }
        function showScreen(location, objectName) {
            router.go(location)
            let screen = null
            tryVerify(() => (screen = findByName(app, objectName)) !== null && screen.visible, 5000,
                      "no " + objectName)
            waitForRendering(screen)
            TestLibrary.settle(400)
            return screen
        }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
            TestLibrary.clear()
            travelId = TestLibrary.createCategory("Travel", "", "flight", "#FF1D78C9")
            workId = TestLibrary.createCategory("Work", "", "emoji:🔥", "#FFE03131")
            TestLibrary.createCategory("Flights", travelId)
            const ids = []
            ids.push(TestLibrary.createLink(travelId, "Airline deals", "https://air.example/deals"))
            ids.push(TestLibrary.createLink(travelId, "Hotels", "https://hotel.example/"))
            ids.push(TestLibrary.createLink(travelId, "Hotels again", "https://hotel.example/"))
            ids.push(TestLibrary.createLink(workId, "Tracker", "https://tracker.example/"))
            TestLibrary.setFavorite(ids[0], true)
            const trashed = TestLibrary.createLink(workId, "Old", "https://old.example/")
            TestLibrary.trashLink(trashed)
            linkIds = ids
        }
        function cleanup() {
            AppMessages.hideSnackbar()
            // A failed check must not leave a dialog over the next test.
            const cancel = findInWindow("confirmCancel")
            if (cancel && cancel.visible)
                mouseClick(cancel)
            if (CategoryFlows.deleteDialog)
                CategoryFlows.deleteDialog.close()
            top.width = 1000
        }

        function test_screens_data() {
            return [
                { tag: "home", location: "/home", screen: "homeScreen", width: 1000 },
                { tag: "home compact", location: "/home", screen: "homeScreen", width: 480 },
                { tag: "dashboard", location: "/dashboard", screen: "dashboardScreen", width: 1000 },
                { tag: "settings", location: "/settings", screen: "settingsScreen", width: 1000 },
                { tag: "settings compact", location: "/settings", screen: "settingsScreen", width: 480 },
                { tag: "search", location: "/search", screen: "searchScreen", width: 1000 },
                { tag: "favorites", location: "/favorites", screen: "favoritesScreen", width: 1000 },
                { tag: "trash", location: "/trash", screen: "trashScreen", width: 1000 },
                { tag: "duplicates", location: "/duplicates", screen: "duplicatesScreen", width: 1000 },
                { tag: "link check", location: "/link-check", screen: "linkCheckScreen", width: 1000 },
                { tag: "usage list", location: "/usage/" + DashboardRules.recentlyOpenedSlug(),
                  screen: "usageListScreen", width: 1000 },
                { tag: "category form", location: "/category-form", screen: "categoryFormScreen", width: 1000 },
                { tag: "link form", location: "/link-form", screen: "linkFormScreen", width: 1000 },
            ]
        }
        function test_screens(data) {
            top.width = data.width
            showScreen(data.location, data.screen)
            expectClean(data.tag)
        }

        // A home card is one button, named by the category and its counts:
        // nothing inside it is read or focused on its own, and its menu
        // button stands beside it (named for the category), not within it.
        function test_homeCardIsOneButton_data() {
            return [ { tag: "cards", width: 1000 }, { tag: "rows", width: 480 } ]
        }
        function test_homeCardIsOneButton(data) {
            top.width = data.width
            const screen = showScreen("/home", "homeScreen")
            let card = null
            tryVerify(() => (card = findByName(screen, "categoryTile_" + travelId)) !== null && card.visible, 3000)
            tryVerify(() => findByName(card, "categoryCounts").text !== "", 3000)
            AccessibilityProbe.activate()
            TestLibrary.settle(50)
            const tree = AccessibilityProbe.tree(card)
            let at = -1
            for (let i = 0; i < tree.length; ++i) {
                if (tree[i].item === card)
                    at = i
            }
            verify(at >= 0, "the card is not in the tree")
            compare(tree[at].role, "Button")
            compare(tree[at].name, "Travel, 3 links · 1 category")
            const inside = []
            for (let i = at + 1; i < tree.length && tree[i].depth > tree[at].depth; ++i)
                inside.push(tree[i].role + " '" + tree[i].name + "'" + (tree[i].states.indexOf("focusable") >= 0 ? " focusable" : ""))
            compare(inside, [], "read inside the card's button")

            let menu = null
            for (let i = 0; i < tree.length; ++i) {
                if (tree[i].item && tree[i].item.objectName === "categoryMenuButton" && tree[i].name.indexOf("Travel") >= 0)
                    menu = tree[i]
            }
            verify(menu !== null, "no menu button named for the card's category")
            compare(menu.role, "Button")
            compare(menu.name, "More options for Travel")
            // Tab passes it by: the card's Menu key opens the same menu.
            verify(!menu.item.activeFocusOnTab && !(menu.item.focusPolicy & Qt.TabFocus), "the menu button is a tab stop")
        }

        function test_categoryScreen() {
            openCategory(travelId)
            expectClean("category screen")
        }

        function test_searchWithResults() {
            const screen = showScreen("/search", "searchScreen")
            const field = findByName(screen, "searchQuery")
            verify(field !== null)
            field.forceActiveFocus()
            keyClick(Qt.Key_H)
            keyClick(Qt.Key_O)
            TestLibrary.settle(600)
            expectClean("search results")
        }

        function test_confirmationDialog() {
            showScreen("/home", "homeScreen")
            AppMessages.showConfirmDialog("Delete?", "It goes to the trash.", "Delete", function (yes) { })
            const accept = () => findInWindow("confirmAccept")
            tryVerify(() => accept() !== null && accept().visible, 3000)
            TestLibrary.settle(300)
            expectClean("confirmation dialog")
            // A popup speaks through the item that draws it.
            const dialogNode = AccessibilityProbe.node(findInWindow("confirmDialogHost").dialog.contentItem.parent)
            compare(dialogNode.role, "Dialog")
            // Qt Quick 6.4 names no popup node after its title; the title is
            // the dialog's heading, which readers announce with it.
            const inside = AccessibilityProbe.tree(findInWindow("confirmAccept"))
            let heading = null
            for (let i = 0; i < inside.length; ++i) {
                if (inside[i].role === "Heading" && inside[i].name === "Delete?")
                    heading = inside[i]
            }
            verify(heading !== null, "no heading with the dialog's title")
            mouseClick(findInWindow("confirmCancel"))
            tryVerify(() => accept() === null || !accept().visible, 3000)
        }

        // A question's text is read with it, and while it is open nothing
        // behind it can be reached: the screens are out of the tree until
        // it closes.
        function test_questionsHideWhatIsBehindThem_data() {
            return [
                { tag: "confirmation", ask: "confirm", message: "It goes to the trash.", cancel: "confirmCancel" },
                { tag: "delete a category that holds something", ask: "deleteFull",
                  message: "", cancel: "deleteCancel" },
            ]
        }
        function test_questionsHideWhatIsBehindThem(data) {
            const home = showScreen("/home", "homeScreen")
            AccessibilityProbe.activate()
            verify(AccessibilityProbe.node(findByName(home, "categoryTile_" + travelId)).role !== undefined,
                   "the screen is in the tree before the question")
            let popup = null
            let message = data.message
            if (data.ask === "confirm") {
                AppMessages.showConfirmDialog("Delete?", data.message, "Delete", function (yes) { })
                popup = findInWindow("confirmDialogHost").dialog
            } else {
                findByName(home, "categoryTile_" + travelId).runMenu({ id: "delete" })
                tryVerify(() => CategoryFlows.deleteDialog !== null, 3000)
                popup = CategoryFlows.deleteDialog
                message = popup.message
            }
            tryCompare(popup, "opened", true, 3000)
            TestLibrary.settle(300)
            AccessibilityProbe.activate()
            const panel = popup.contentItem.parent
            const nodes = AccessibilityProbe.tree(panel)
            let body = null
            const behind = []
            for (let i = 0; i < nodes.length; ++i) {
                const n = nodes[i]
                if (!n.item || n.states.indexOf("invisible") >= 0)
                    continue
                if (n.name === message && isInside(n.item, panel))
                    body = n
                if (!isInside(n.item, panel) && !isInside(panel, n.item) && isShowing(n.item))
                    behind.push(n.role + " '" + n.name + "'")
            }
            verify(message !== "")
            verify(body !== null, "the question's text is not in the tree: " + message)
            compare(body.role, "StaticText")
            compare(behind, [], "reachable behind the question")
            expectClean(data.tag)
            mouseClick(findInWindow(data.cancel))
            tryVerify(() => !popup || !popup.visible, 3000)
            TestLibrary.settle(200)
            AccessibilityProbe.activate()
            verify(AccessibilityProbe.node(findByName(home, "categoryTile_" + travelId)).role !== undefined,
                   "the screen is back in the tree after the question")
        }

        // The two choices of the settings screen that both offer "System"
        // say which one they are, side by side or stacked.
        function test_settingsChoicesSayWhatTheyChoose_data() {
            return [
                { tag: "segments", width: 1000 },
                { tag: "stacked rows", width: 360 },
            ]
        }
        function test_settingsChoicesSayWhatTheyChoose(data) {
            top.width = data.width
            const screen = showScreen("/settings", "settingsScreen")
            AccessibilityProbe.activate()
            const nodes = AccessibilityProbe.tree(screen)
            const groupsOfSystem = []
            for (let i = 0; i < nodes.length; ++i) {
                if (nodes[i].name !== "System" || nodes[i].states.indexOf("invisible") >= 0 || !isShowing(nodes[i].item))
                    continue
                let j = i - 1
                while (j >= 0 && nodes[j].depth >= nodes[i].depth)
                    --j
                groupsOfSystem.push(j >= 0 && nodes[j].role === "Grouping" ? nodes[j].name : "(no group)")
            }
            compare(groupsOfSystem, ["Appearance", "Language"])
            expectClean("settings at " + data.width)
        }

        // A row that only tells something is text, not a button.
        function test_syncInfoRowIsText() {
            const screen = showScreen("/settings", "settingsScreen")
            const row = findByName(screen, "syncUnavailable")
            verify(row !== null && row.visible, "no sync info row here")
            AccessibilityProbe.activate()
            const node = AccessibilityProbe.node(row)
            compare(node.role, "StaticText")
            compare(node.name, "Google Drive sync isn't available here.")
        }

        // The capture screen: its headings say something and "Change" says
        // which category it changes.
        function test_captureScreen() {
            showScreen("/home", "homeScreen")
            TestLibrary.setClipboardText("https://air.example/new")
            verify(CategoryActions.quickAddFromClipboard(travelId))
            let screen = null
            tryVerify(() => (screen = findByName(app, "captureScreen")) !== null && screen.visible, 5000)
            tryVerify(() => screen.controller.hasUrl, 3000)
            waitForRendering(screen)
            TestLibrary.settle(400)
            expectClean("capture")
            AccessibilityProbe.activate()
            const change = AccessibilityProbe.node(findByName(screen, "captureChangeCategory"))
            compare(change.name, "Change category, Travel")
            mouseClick(findByName(screen, "captureCancel"))
            tryCompare(router, "currentName", "home", 3000)
        }

        function test_iconPickerTilesAreNamedInTheCatalog() {
            const screen = showScreen("/category-form", "categoryFormScreen")
            const card = findByName(screen, "iconCard")
            waitForRendering(card)
            mouseClick(card)
            tryVerify(() => { const g = findInWindow("iconGrid"); return g !== null && g.visible }, 3000)
            waitForRendering(findInWindow("iconGrid"))
            TestLibrary.settle(300)
            expectClean("icon picker")
            const tiles = [["iconTile_folder", "Folder"], ["iconTile_realestate", "Real estate"],
                           ["iconTile_selfimprovement", "Self-improvement"], ["iconTile_creditcard", "Credit card"]]
            for (let i = 0; i < tiles.length; ++i) {
                const tile = findInWindow(tiles[i][0])
                verify(tile !== null, tiles[i][0])
                const node = AccessibilityProbe.node(tile)
                compare(node.name, tiles[i][1], tiles[i][0])
            }
            keyClick(Qt.Key_Escape)
        }

        function test_snackbarIsAnAlert() {
            showScreen("/home", "homeScreen")
            AppMessages.showAppSnackBar("Link saved", { tone: "success" })
            const bar = findInWindow("snackbar")
            tryVerify(() => bar.visible, 3000)
            AccessibilityProbe.activate()
            const node = AccessibilityProbe.node(bar)
            compare(node.role, "AlertMessage")
            compare(node.name, "Link saved")
            AppMessages.showAppSnackBar("Moved to trash", { tone: "warning", actionLabel: "Undo", onAction: function () { } })
            compare(AccessibilityProbe.node(bar).name, "Moved to trash")
            expectClean("snackbar with an action")
        }

        // A screen reader's "activate" and "toggle" work like clicks: on a
        // settings row, an icon button and a segment of a choice.
        function test_readerActions() {
            let screen = showScreen("/settings", "settingsScreen")
            AccessibilityProbe.activate()
            const dark = findSegment(findByName(screen, "themeChoice"), "Dark")
            verify(dark !== null, "no Dark segment")
            verify(AccessibilityProbe.toggle(dark), "no toggle action")
            tryCompare(Theme, "dark", true, 3000)
            // The chosen segment is the checked one.
            tryVerify(() => AccessibilityProbe.node(dark).states.indexOf("checked") >= 0, 2000)
            const light = findSegment(findByName(screen, "themeChoice"), "Light")
            verify(AccessibilityProbe.node(light).states.indexOf("checked") < 0)
            verify(AccessibilityProbe.toggle(findSegment(findByName(screen, "themeChoice"), "Light")))
            tryCompare(Theme, "dark", false, 3000)

            verify(AccessibilityProbe.press(findByName(screen, "trashTile")), "no press action")
            tryCompare(router, "location", "/trash", 3000)
            const trash = findByName(app, "trashScreen")
            tryVerify(() => trash !== null && trash.visible, 3000)
            AccessibilityProbe.activate()
            verify(AccessibilityProbe.press(findByName(trash, "backButton")))
            tryCompare(router, "location", "/settings", 3000)
        }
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

        // Selected rows say so, and rows that can be selected say that too.
        function test_selectionState() {
            const screen = openCategory(travelId)
            let tile = null
            tryVerify(() => (tile = findLinkTile(screen, linkIds[0])) !== null, 3000)
            waitForRendering(tile)
            const area = findByName(tile, "linkTapArea") || tile
            mouseClick(area, 20, 20, Qt.LeftButton, Qt.ControlModifier)
            tryVerify(() => tile.selected === true, 3000)
            AccessibilityProbe.activate()
            let node = AccessibilityProbe.node(tile)
            compare(node.role, "ListItem")
            verify(node.states.indexOf("selected") >= 0, "selected row: " + node.states)
            const other = findLinkTile(screen, linkIds[1])
            node = AccessibilityProbe.node(other)
            verify(node.states.indexOf("selected") < 0, "unselected row: " + node.states)
            verify(node.states.indexOf("selectable") >= 0, "row in selection mode: " + node.states)
            expectClean("selection mode")
            keyClick(Qt.Key_Escape)
            tryVerify(() => tile.selected === false, 3000)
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

        // A switch row says it can be checked and whether it is; the change
        // reaches the tree.
        function test_switchState() {
            const screen = showScreen("/settings", "settingsScreen")
            const tile = findByName(screen, "appLockSwitch")
            verify(tile !== null && tile.visible, "no switch row on the settings screen")
            AccessibilityProbe.activate()
            let node = AccessibilityProbe.node(tile)
            compare(node.role, "CheckBox")
            verify(node.states.indexOf("checkable") >= 0, node.states)
            const before = node.states.indexOf("checked") >= 0
            compare(before, tile.value)
            tile.value = !tile.value
            node = AccessibilityProbe.node(tile)
            compare(node.states.indexOf("checked") >= 0, !before)
            tile.value = before
        }

        // A tile whose action runs says it is busy: its description says so
        // and a named progress node shows inside it.
        function test_busyState() {
            const screen = showScreen("/settings", "settingsScreen")
            const tile = findByName(screen, "exportTile")
            verify(tile !== null)
            AccessibilityProbe.activate()
            compare(AccessibilityProbe.node(tile).description, "")
            tile.busy = true
            TestLibrary.settle(50)
            AccessibilityProbe.activate()
            const node = AccessibilityProbe.node(tile)
            verify(node.role !== undefined && silentRoles.indexOf(node.role) < 0, node.role)
            compare(node.description, qsTr("In progress"))
            const all = AccessibilityProbe.tree(tile)
            let spinner = null
            for (let i = 0; i < all.length; ++i) {
                const n = all[i]
                if (n.role === "ProgressBar" && n.item && n.item.visible && isInside(n.item, tile))
                    spinner = n
            }
            verify(spinner !== null, "no progress node inside the busy tile")
            verify(spinner.name !== "")
            tile.busy = false
        }
        function isInside(item, ancestor) {
            for (let p = item; p; p = p.parent) {
                if (p === ancestor)
                    return true
            }
            return false
        }
    }
}

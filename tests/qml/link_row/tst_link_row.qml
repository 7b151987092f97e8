import QtQuick
import QtQuick.Controls
import QtTest
import Quillbox
import QuillboxTest

// The link row and its actions against the running services: the menu and
// what its entries do, delete with undo, the copy button's check mark, taps
// and long presses with a selection, and the row's context menu.
Item {
    id: top
    width: 700
    height: 500

    property var linkMap: ({})
    property string scope: ""
    property var tapped: []

    // Inside a screen's selection keys, which hold the selection's actions.
    SelectionShortcuts {
        anchors.fill: parent
        scopeKey: top.scope
        Column {
            width: parent.width
            LinkTile {
                id: tile
                width: parent.width
                link: top.linkMap
                selectionScope: top.scope
            }
            LinkTile {
                id: searchTile
                width: parent.width
                link: top.linkMap
                tapAction: l => top.tapped.push(l.id)
            }
        }
    }
    ConfirmDialogHost { id: confirmHost }

    TestCase {
        id: tc
        name: "LinkRow"
        when: windowShown

        property string categoryId: ""
        property string linkId: ""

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
        // Popups (menus) show in the window's overlay while open.
        function openPopupCount() {
            const overlay = top.Overlay.overlay
            let n = 0
            for (let i = 0; i < overlay.children.length; ++i)
                if (overlay.children[i].visible)
                    ++n
            return n
        }
        function closePopups() {
            keyClick(Qt.Key_Escape)
            tryVerify(() => refreshPopups() === 0, 2000)
        }
        property int popupsOpen: 0
        function refreshPopups() { popupsOpen = openPopupCount(); return popupsOpen }
        function reload() {
            top.linkMap = TestLibrary.link(linkId)
            TestLibrary.settle(20)
        }
        function menuButton() { return findByName(tile, "linkMenuButton") }
        // The row menu's Menu: the button's only non-visual child with items.
        function rowMenu() {
            const button = menuButton()
            for (let i = 0; i < button.data.length; ++i) {
                const d = button.data[i]
                if (d && d.itemAt !== undefined && d.count !== undefined)
                    return d
            }
            return null
        }
        function menuLabels(menu) {
            const out = []
            for (let i = 0; i < menu.count; ++i)
                out.push(menu.itemAt(i).text)
            return out
        }
        function chooseFromMenu(index) {
            mouseClick(menuButton())
            const menu = rowMenu()
            tryCompare(menu, "opened", true)
            // Let the menu lay out items it rebuilt for a changed link.
            waitForRendering(menu.contentItem)
            const item = menu.itemAt(index)
            mouseClick(item)
            tryCompare(menu, "visible", false)
        }

        function init() {
            TestLibrary.clear()
            AppMessages.hideSnackbar()
            categoryId = TestLibrary.createCategory("Reading")
            linkId = TestLibrary.createLink(categoryId, "Qt documentation", "https://www.qt.io/docs/", "Manuals and guides")
            top.scope = ""
            top.tapped = []
            TestLibrary.clearOpenedUrls()
            reload()
        }
        function cleanup() {
            const sel = LinkActions.selectionFor("test:links")
            if (sel)
                sel.clear()
            keyClick(Qt.Key_Escape)
        }

        function test_rowShowsTheLink() {
            compare(findByName(tile, "linkTitle").fullText, "Qt documentation")
            // The display host without "www.", marked to read left to right.
            compare(findByName(tile, "linkHost").text, "\u200Eqt.io")
            verify(findByName(tile, "linkDescription").visible)
            verify(!findByName(tile, "favoriteStar").visible)
            verify(tile.height >= 72)
            compare(tile.Accessible.name, "Qt documentation, qt.io")
        }

        // An IDNA host reads in its own script under the title, while the
        // stored address keeps the form it was saved in.
        function test_rowShowsHostsInUnicode_data() {
            return [
                { tag: "arabic", url: "https://xn--mgbh0fb.xn--kgbechtv/", host: "مثال.إختبار" },
                { tag: "cyrillic", url: "https://www.xn--e1afmkfd.xn--p1ai/a", host: "пример.рф" },
                { tag: "ascii", url: "https://www.example.com/a", host: "example.com" }
            ]
        }
        function test_rowShowsHostsInUnicode(data) {
            const id = TestLibrary.createLink(categoryId, "IDN", data.url)
            top.linkMap = TestLibrary.link(id)
            compare(findByName(tile, "linkHost").text, "\u200E" + data.host)
            compare(TestLibrary.link(id).url, data.url)
        }

        function test_menuEntriesInOrderAndFavoriteToggles() {
            mouseClick(menuButton())
            const menu = rowMenu()
            tryCompare(menu, "opened", true)
            compare(menuLabels(menu), ["Add to favorites", "Share", "Quick edit", "Edit", "Move", "Delete"])
            keyClick(Qt.Key_Escape)
            tryCompare(menu, "visible", false)

            chooseFromMenu(0)
            tryVerify(() => TestLibrary.link(linkId).isFavorite === true, 3000)
            reload()
            verify(findByName(tile, "favoriteStar").visible)
            compare(findByName(tile, "favoriteStar").Accessible.name, "Favorite")
            compare(tile.Accessible.name, "Qt documentation, Favorite, qt.io")
            mouseClick(menuButton())
            tryCompare(rowMenu(), "opened", true)
            compare(rowMenu().itemAt(0).text, "Remove from favorites")
            waitForRendering(rowMenu().contentItem)
            mouseClick(rowMenu().itemAt(0))
            tryVerify(() => TestLibrary.link(linkId).isFavorite === false, 3000)
        }

        function test_deleteShowsUndoThatRestores() {
            chooseFromMenu(5)
            tryVerify(() => TestLibrary.link(linkId).deleted === true, 3000)
            compare(AppMessages.snackbarText, "Link moved to Trash")
            compare(AppMessages.snackbarActionLabel, "Undo")
            AppMessages.triggerSnackbarAction()
            tryVerify(() => TestLibrary.link(linkId).deleted === false, 3000)
            compare(TestLibrary.linksIn(categoryId).length, 1)
            // Undo runs without a message of its own.
            verify(!AppMessages.snackbarVisible)
        }

        function test_shareFallsBackToCopying() {
            TestLibrary.setClipboardText("before")
            chooseFromMenu(1)
            compare(TestLibrary.clipboardText(), "https://www.qt.io/docs/")
            compare(AppMessages.snackbarText, "Link copied")
        }

        function test_moveAsksThePickerAndMoves() {
            const other = TestLibrary.createCategory("Work")
            let asked = null
            const answerWith = (options, answer) => {
                asked = options
                answer({ topLevel: false, categoryId: other, name: "Work" })
            }
            CategoryPicker.requested.connect(answerWith)
            chooseFromMenu(4)
            CategoryPicker.requested.disconnect(answerWith)
            verify(asked !== null)
            compare(asked.title, "Move link to…")
            compare(asked.confirmLabel, "Move here")
            compare(asked.allowTopLevel, false)
            compare(asked.blockedIds, [categoryId])
            // It opens where the link is.
            compare(asked.startAt, categoryId)
            tryVerify(() => TestLibrary.link(linkId).categoryId === other, 3000)
            tryCompare(AppMessages, "snackbarText", "Moved to Work", 3000)

            // Dismissing the picker moves nothing.
            reload()
            const dismiss = (options, answer) => answer(undefined)
            CategoryPicker.requested.connect(dismiss)
            chooseFromMenu(4)
            CategoryPicker.requested.disconnect(dismiss)
            TestLibrary.settle(100)
            compare(TestLibrary.link(linkId).categoryId, other)
        }

        function test_copyButtonKeepsTheCheckMarkTwoSecondsAfterTheLastPress() {
            const button = findByName(tile, "copyLinkButton")
            compare(button.iconName, "content_copy")
            compare(button.tooltip, "Copy")
            mouseClick(button)
            compare(TestLibrary.clipboardText(), "https://www.qt.io/docs/")
            compare(AppMessages.snackbarText, "Link copied")
            compare(button.iconName, "check")
            compare(button.tooltip, "Link copied")
            wait(1300)
            compare(button.iconName, "check")
            mouseClick(button)
            const second = Date.now()
            wait(1300)
            // 2.6 s after the first press: the second one restarted the time.
            compare(button.iconName, "check")
            tryCompare(button, "iconName", "content_copy", 2000)
            verify(Date.now() - second >= 1900)
            compare(button.tooltip, "Copy")
        }

        function test_tapOpensAndCountsOrRunsTheTapAction() {
            mouseClick(findByName(tile, "linkTapArea"), 200, 20)
            compare(TestLibrary.openedUrls(), ["https://www.qt.io/docs/"])
            tryVerify(() => TestLibrary.link(linkId).openCount === 1, 3000)

            mouseClick(findByName(searchTile, "linkTapArea"), 200, 20)
            compare(top.tapped, [linkId])
            compare(TestLibrary.openedUrls().length, 1)
        }

        function test_linksThatCannotBeOpened_data() {
            return [
                { tag: "no host", url: "/only/a/path" },
                { tag: "file on a network share", url: "file://server/share/setup.exe" }
            ]
        }
        function test_linksThatCannotBeOpened(data) {
            const id = TestLibrary.createLink(categoryId, "Odd", data.url)
            top.linkMap = TestLibrary.link(id)
            mouseClick(findByName(tile, "linkTapArea"), 200, 20)
            compare(AppMessages.snackbarText, "Couldn't open the link")
            compare(TestLibrary.openedUrls().length, 0)
            TestLibrary.settle(100)
            compare(TestLibrary.link(id).openCount, 0)
        }

        // A scheme other than the web's and mail's starts whichever program
        // claims it: the row asks first, naming the scheme and the address.
        function test_unusualSchemeAsksBeforeOpening_data() {
            return [
                { tag: "network share", url: "smb://nas.local/music/list.m3u", scheme: "smb:" },
                { tag: "custom app", url: "custom-app://open?item=42", scheme: "custom-app:" }
            ]
        }
        function test_unusualSchemeAsksBeforeOpening(data) {
            const id = TestLibrary.createLink(categoryId, "Odd", data.url)
            top.linkMap = TestLibrary.link(id)
            const dialog = findChild(confirmHost, "confirmDialog")
            const area = findByName(tile, "linkTapArea")

            mouseClick(area, 200, 20)
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Open this link?")
            const message = findChild(confirmHost, "confirmMessage").text
            verify(message.indexOf(data.scheme) >= 0, message)
            verify(message.indexOf(data.url) >= 0, message)
            compare(findChild(confirmHost, "confirmAccept").text, "Open")
            // Nothing happens while the question is open.
            compare(TestLibrary.openedUrls().length, 0)

            mouseClick(findChild(confirmHost, "confirmCancel"))
            tryCompare(dialog, "visible", false)
            TestLibrary.settle(100)
            compare(TestLibrary.openedUrls().length, 0)
            compare(TestLibrary.link(id).openCount, 0)

            // Escape is a no as well.
            mouseClick(area, 200, 20)
            tryCompare(dialog, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            TestLibrary.settle(100)
            compare(TestLibrary.openedUrls().length, 0)

            mouseClick(area, 200, 20)
            tryCompare(dialog, "opened", true)
            mouseClick(findChild(confirmHost, "confirmAccept"))
            tryCompare(dialog, "visible", false)
            compare(TestLibrary.openedUrls(), [data.url])
            tryVerify(() => TestLibrary.link(id).openCount === 1, 3000)
        }

        function test_webAddressInCapitalsOpensWithoutAsking() {
            const id = TestLibrary.createLink(categoryId, "Loud", "HTTPS://WWW.QT.IO/")
            top.linkMap = TestLibrary.link(id)
            mouseClick(findByName(tile, "linkTapArea"), 200, 20)
            compare(TestLibrary.openedUrls(), ["https://www.qt.io/"])
            verify(!findChild(confirmHost, "confirmDialog").visible)
        }

        function test_selectionTakesOverTapsAndTheContextMenu() {
            top.scope = "test:links"
            const area = findByName(tile, "linkTapArea")
            // Without a selection a right click shows the row's menu.
            mouseClick(area, 200, 20, Qt.RightButton)
            tryVerify(() => refreshPopups() >= 1, 2000)
            closePopups()

            // A long press starts a selection of links.
            mousePress(area, 200, 20)
            wait(1000)
            mouseRelease(area, 200, 20)
            const selection = LinkActions.selectionFor("test:links")
            compare(selection.ids, [linkId])
            verify(tile.selected)
            verify(findByName(tile, "selectedAvatar").visible)
            verify(findByName(tile, "selectionBackground").visible)

            // While it is active a selected row's menu holds the actions on
            // the whole selection, and a tap toggles.
            mouseClick(area, 200, 20, Qt.RightButton)
            tryVerify(() => refreshPopups() >= 1, 2000)
            const region = findByName(tile, "linkContextRegion")
            compare(region.itemsBuilder().map(i => i.label),
                    ["Add to favorites", "Remove from favorites", "Move", "Delete"])
            closePopups()
            mouseClick(area, 200, 20)
            compare(selection.active, false)
            compare(TestLibrary.openedUrls().length, 0)
        }

        function test_rowIsBlockedWhileCategoriesAreSelected() {
            top.scope = "test:links"
            const selection = LinkActions.selectionFor("test:links")
            selection.selectAllCategories([categoryId])
            verify(tile.blocked)
            const content = findByName(tile, "linkRowContent")
            compare(content.opacity, 0.38)
            const area = findByName(tile, "linkTapArea")
            mouseClick(area, 200, 20)
            mousePress(area, 200, 20)
            wait(1000)
            mouseRelease(area, 200, 20)
            compare(selection.ids, [categoryId])
            compare(TestLibrary.openedUrls().length, 0)
            // The menu button still works.
            mouseClick(menuButton())
            tryCompare(rowMenu(), "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(rowMenu(), "visible", false)
        }

        function test_faviconOnlyFromTheIconFolder_data() {
            return [
                { tag: "a file of the icon folder", file: "favicons/shown.example.img", stored: "", shown: true },
                { tag: "a file elsewhere", file: "elsewhere/secret.img", stored: "", shown: false },
                { tag: "dot-dots out of the icon folder", file: "outside.img",
                  stored: "favicons/../outside.img", shown: false }
            ]
        }

        function test_faviconOnlyFromTheIconFolder(data) {
            const written = TestLibrary.writeIconFile(data.file)
            verify(written !== "")
            // A path as a backup or another computer may have stored it.
            const stored = data.stored === "" ? written
                                              : written.slice(0, written.length - data.file.length) + data.stored
            const withPath = Object.assign({}, top.linkMap)
            withPath.faviconPath = stored
            top.linkMap = withPath
            const image = findByName(tile, "faviconImage")
            const placeholder = findByName(tile, "faviconPlaceholder")
            if (data.shown) {
                tryCompare(image, "visible", true, 3000)
                compare(placeholder.visible, false)
            } else {
                tryCompare(placeholder, "visible", true, 3000)
                wait(100) // an image that would load has had its chance
                compare(image.visible, false)
                compare(image.status, Image.Null)
            }
        }

        function test_missingFaviconShowsThePlaceholder() {
            const withPath = Object.assign({}, top.linkMap)
            withPath.faviconPath = "/nonexistent/folder/gone.example.img"
            top.linkMap = withPath
            const placeholder = findByName(tile, "faviconPlaceholder")
            tryCompare(placeholder, "visible", true, 3000)
            compare(findByName(tile, "faviconImage").visible, false)
        }
    }
}

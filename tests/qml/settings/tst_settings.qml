import QtQuick
import QtTest
import Quillbox
import QuillboxTest

// The settings screen as the program shows it: the sections, the backup
// tiles driven through the window's own file dialog host and confirmation
// dialog (export, restore, a damaged file, bookmark import with its preview),
// the running guard, and the about rows.
Item {
    id: top
    width: 1000
    height: 900

    AppRoot {
        id: app
        anchors.fill: parent
    }
    AboutInfo { id: aboutProbe }
    SignalSpy { id: openSpy; target: FileDialogs; signalName: "openRequested" }
    SignalSpy { id: saveSpy; target: FileDialogs; signalName: "saveRequested" }
    SignalSpy { id: confirmSpy; target: AppMessages; signalName: "confirmRequested" }
    Component { id: freshScreen; SettingsScreen { } }

    TestCase {
        id: tc
        name: "Settings"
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
        function findInWindow(name) { return findByName(top.Window.window.contentItem, name) }
        function screen() { return findByName(app, "settingsScreen") }
        function tile(name) { return findByName(screen(), name) }
        function host() { return findByName(app, "fileDialogHost") }
        function pickerOpen() {
            const panel = findInWindow("categoryPickerPanel")
            return panel !== null && panel.visible && panel.parent !== null && panel.parent.opacity === 1
        }
        // Answers the newest confirmation with the dialog's own buttons.
        function confirm(yes) {
            tryVerify(() => confirmSpy.count > 0, 3000)
            const request = confirmSpy.signalArguments[confirmSpy.count - 1]
            const button = () => findInWindow(yes ? "confirmAccept" : "confirmCancel")
            tryVerify(() => button() !== null && button().visible, 3000)
            // Done fading in: a click during the entry transition can be lost.
            TestLibrary.settle(300)
            mouseClick(button())
            tryVerify(() => button() === null || !button().visible, 3000)
            return request
        }
        function waitIdle() {
            tryCompare(screen().backupActions, "running", "", 5000)
        }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            TestLibrary.clear()
            AppMessages.hideSnackbar()
            openSpy.clear()
            saveSpy.clear()
            confirmSpy.clear()
            router.go("/settings")
            tryVerify(() => screen() !== null, 3000)
        }

        // A failed test must not leave an action waiting for the next one.
        function cleanup() {
            const actions = screen() ? screen().backupActions : null
            if (!actions || actions.running === "")
                return
            host().finish("")
            const cancel = findInWindow("confirmCancel")
            if (cancel && cancel.visible)
                mouseClick(cancel)
            tryCompare(actions, "running", "", 5000)
        }

        function test_sectionsInOrder() {
            const names = ["appearanceSection", "languageSection", "syncSection", "backupSection",
                           "maintenanceSection", "aboutSection"]
            let lastY = -1
            for (const name of names) {
                const section = tile(name)
                verify(section !== null, name)
                verify(section.visible, name)
                verify(section.y > lastY, name)
                lastY = section.y
            }
            // The column is at most 720 wide and centred.
            const column = tile("appearanceSection").parent
            verify(column.width <= 720)
            fuzzyCompare(column.x, (screen().width - column.width) / 2, 1)
            // This build has no Google client: one line of text says so.
            verify(tile("syncUnavailable").visible)
            // Nothing to press: Tab passes it by.
            verify(!tile("syncUnavailable").activeFocusOnTab)
            compare(tile("syncUnavailable").title, "Google Drive sync isn't available here.")
            verify(!tile("syncCard").visible)
            verify(!tile("syncDisconnect").visible)
            compare(tile("versionTile").subtitle, aboutProbe.versionText)
            verify(/^\d+\.\d+\.\d+ \(\d+\)$/.test(tile("versionTile").subtitle))
        }

        // The keyboard alone reaches the maintenance screens below the fold:
        // Tab scrolls the page to the focused tile, Space opens it, and
        // Escape comes back.
        function test_tabReachesTheMaintenanceScreens_data() {
            return [ { tag: "trash", tile: "trashTile", screen: "trashScreen", location: "/trash" },
                     { tag: "duplicates", tile: "duplicatesTile", screen: "duplicatesScreen",
                       location: "/duplicates" } ]
        }
        function test_tabReachesTheMaintenanceScreens(data) {
            const target = tile(data.tile)
            const flick = tile("settingsList")
            flick.contentY = 0
            screen().forceActiveFocus()
            let steps = 0
            while (!target.activeFocus && steps < 60) {
                keyClick(Qt.Key_Tab)
                ++steps
            }
            verify(target.activeFocus, "Tab never reached " + data.tile)
            const top = target.mapToItem(flick, 0, 0).y
            verify(top >= 0 && top + target.height <= flick.height, "the focused tile is out of sight: " + top)
            verify(flick.contentY > 0)
            keyClick(Qt.Key_Space)
            tryCompare(router, "location", data.location, 3000)
            keyClick(Qt.Key_Escape)
            tryCompare(router, "location", "/settings", 3000)
        }

        function test_exportThenImportRestoresTheLibraryExactly() {
            const reading = TestLibrary.createCategory("Reading", "", "#2E7D32", "book")
            TestLibrary.createCategory("Inner", reading)
            TestLibrary.createLink(reading, "One", "https://one.example/", "First note")
            TestLibrary.createLink(reading, "Two", "https://two.example/")
            const before = TestLibrary.dump()
            const file = TestLibrary.fileUrl("roundtrip.json")

            mouseClick(tile("exportTile"))
            tryVerify(() => saveSpy.count === 1, 3000)
            // The suggested name carries the local time.
            verify(/^quillbox_backup_\d{8}_\d{6}\.json$/.test(saveSpy.signalArguments[0][2]))
            host().finish(file)
            tryCompare(AppMessages, "snackbarText",
                       "Backup saved to \u2066" + TestLibrary.fileUrl("").replace(/^file:\/\//, "").replace(/\/$/, "") + "\u2069", 5000)
            compare(AppMessages.snackbarTone, "success")
            compare(AppMessages.snackbarActionLabel, "Open folder")
            waitIdle()
            verify(TestLibrary.readFile(file).indexOf("\"schemaVersion\"") >= 0)

            TestLibrary.clear()
            verify(TestLibrary.dump() !== before)
            mouseClick(tile("importTile"))
            tryVerify(() => openSpy.count === 1, 3000)
            host().finish(file)
            const request = confirm(true)
            compare(request[1], "Restore backup?")
            compare(request[2], "Backup from " + request[2].substring(12, request[2].indexOf(":")) + ": 2 categories, 2 links\n\n"
                    + "This replaces all current categories, links, and settings. A copy of them is kept in the backups folder first.")
            compare(request[3], "Import data")
            tryCompare(AppMessages, "snackbarText", "Backup restored", 5000)
            waitIdle()
            compare(TestLibrary.dump(), before)
        }

        // The automatic copies: the newest one's day under the tile, no
        // failure line while none failed, and "Import data" opening in
        // their folder.
        function test_dailyBackupsLineAndImportFolder() {
            verify(TestLibrary.makeFolder(TestLibrary.fileUrl("backups")))
            // A day no automatic copy of this run can pass.
            verify(TestLibrary.writeFile(TestLibrary.fileUrl("backups/quillbox-backup-2099-01-02.json"), "{}"))
            verify(TestLibrary.writeFile(TestLibrary.fileUrl("backups/quillbox-backup-2099-13-02.json"), "{}"))
            // The screen looks again when it is shown again.
            router.go("/home")
            tryVerify(() => screen() === null || !screen().visible, 3000)
            router.go("/settings")
            tryVerify(() => screen() !== null && screen().visible, 3000)
            const daily = tile("dailyBackupTile")
            verify(daily.visible)
            compare(daily.title, "Open backups folder")
            compare(daily.subtitle, "Last automatic backup: Jan 2, 2099")
            compare(daily.Accessible.name, "Open backups folder, Last automatic backup: Jan 2, 2099")
            verify(!tile("dailyBackupFailure").visible)
            mouseClick(tile("importTile"))
            tryVerify(() => openSpy.count === 1, 3000)
            compare(openSpy.signalArguments[0][3], TestLibrary.fileUrl("backups"))
            host().finish("")
            waitIdle()

            AppHost.localeController.setLocale("ar")
            tryCompare(AppHost, "language", "ar")
            const arabicTitle = daily.title
            // The date line follows the language too, month name included.
            const arabicSubtitle = daily.subtitle
            AppHost.localeController.setLocale("en")
            tryCompare(AppHost, "language", "en")
            compare(arabicTitle, "فتح مجلد النسخ الاحتياطية")
            verify(arabicSubtitle.startsWith("آخر نسخة احتياطية تلقائية: "), arabicSubtitle)
            verify(arabicSubtitle.indexOf("Jan") < 0, arabicSubtitle)
            compare(daily.subtitle, "Last automatic backup: Jan 2, 2099")

            // A settings screen made anew with nothing new in the folder has
            // the line from the start, not only after the next change.
            const fresh = freshScreen.createObject(top, { width: top.width, height: top.height })
            verify(fresh)
            try {
                const freshTile = findByName(fresh, "dailyBackupTile")
                verify(freshTile.visible)
                compare(freshTile.subtitle, "Last automatic backup: Jan 2, 2099")
            } finally {
                fresh.destroy()
            }
        }

        function test_damagedFileLeavesTheLibraryUntouched_data() {
            return [
                { tag: "not json", text: "{ this is not json" },
                { tag: "wrong shape", text: "[1, 2, 3]" },
                { tag: "cut short", text: "{\"schemaVersion\": 3, \"categories\": [{\"id\": \"a\", \"na" },
                { tag: "no links", text: "{\"schemaVersion\": 3, \"categories\": []}" },
            ]
        }
        function test_damagedFileLeavesTheLibraryUntouched(data) {
            TestLibrary.createLink(TestLibrary.createCategory("Keep"), "Kept", "https://kept.example/")
            TestLibrary.settle(100)
            const hash = TestLibrary.libraryHash()
            const file = TestLibrary.fileUrl("damaged.json")
            verify(TestLibrary.writeFile(file, data.text))
            mouseClick(tile("importTile"))
            tryVerify(() => openSpy.count === 1, 3000)
            host().finish(file)
            // Refused before anything is asked.
            tryCompare(AppMessages, "snackbarText", "That file isn't a valid backup.", 5000)
            waitIdle()
            compare(confirmSpy.count, 0)
            compare(TestLibrary.libraryHash(), hash)
        }

        function test_cancelledConfirmationRestoresNothing() {
            const file = TestLibrary.fileUrl("unused.json")
            verify(TestLibrary.writeFile(file, "{\"schemaVersion\": 3, \"categories\": [], \"links\": []}"))
            TestLibrary.createCategory("Stays")
            const before = TestLibrary.dump()
            mouseClick(tile("importTile"))
            tryVerify(() => openSpy.count === 1, 3000)
            host().finish(file)
            confirm(false)
            waitIdle()
            compare(TestLibrary.dump(), before)
        }

        function test_oneBackupActionAtATime() {
            mouseClick(tile("exportTile"))
            tryVerify(() => saveSpy.count === 1, 3000)
            compare(screen().backupActions.running, "export")
            verify(tile("exportTile").busy)
            verify(!tile("importTile").enabled)
            verify(!tile("bookmarksTile").enabled)
            mouseClick(tile("importTile"))
            TestLibrary.settle(100)
            compare(openSpy.count, 0)
            compare(saveSpy.count, 1)
            // Cancelled: the tiles come back.
            host().finish("")
            waitIdle()
            verify(tile("importTile").enabled)
            verify(tile("bookmarksTile").enabled)
            verify(!tile("exportTile").busy)
        }

        function test_bookmarkImportWritesWhatThePreviewSaid() {
            const file = TestLibrary.fileUrl("bookmarks.html")
            verify(TestLibrary.writeFile(file,
                "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n" +
                "<DT><H3>News</H3>\n<DL><p>\n" +
                "<DT><A HREF=\"https://news.example/a\">A</A>\n" +
                "<DT><A HREF=\"https://news.example/b\">B</A>\n</DL><p>\n" +
                "<DT><H3>Tools</H3>\n<DL><p>\n<DT><A HREF=\"https://tools.example/\">T</A>\n</DL><p>\n" +
                "</DL><p>\n"))
            mouseClick(tile("bookmarksTile"))
            tryVerify(() => openSpy.count === 1, 3000)
            compare(openSpy.signalArguments[0][1], "Import browser bookmarks")
            host().finish(file)
            tryVerify(pickerOpen, 3000)
            // The picker can show before its categories are read.
            tryVerify(() => findInWindow("pickerConfirm").enabled, 3000)
            mouseClick(findInWindow("pickerConfirm"))
            const request = confirm(true)
            compare(request[1], "Import bookmarks?")
            compare(request[2], "2 new categories and 3 new links will be added.")
            tryCompare(AppMessages, "snackbarText", "Imported 2 categories and 3 links", 5000)
            waitIdle()
            const dump = TestLibrary.dump()
            compare((dump.match(/https:\/\/news\.example\//g) || []).length, 2)
            verify(dump.indexOf("|News|") >= 0)
            verify(dump.indexOf("|Tools|") >= 0)

            // The same file again adds nothing.
            openSpy.clear()
            confirmSpy.clear()
            AppMessages.hideSnackbar()
            mouseClick(tile("bookmarksTile"))
            tryVerify(() => openSpy.count === 1, 3000)
            host().finish(file)
            tryVerify(pickerOpen, 3000)
            // The picker can show before its categories are read.
            tryVerify(() => findInWindow("pickerConfirm").enabled, 3000)
            mouseClick(findInWindow("pickerConfirm"))
            tryCompare(AppMessages, "snackbarText", "There's nothing new to import from that file.", 5000)
            compare(confirmSpy.count, 0)
            waitIdle()
        }

        // Firefox writes a folder's description between its heading and its
        // list; the folder and its bookmarks arrive, each with what the file
        // says about it, and the preview counts what is left out and why.
        function test_bookmarkImportKeepsFirefoxFoldersWithDescriptions() {
            const png = "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAAUklEQVQ4jWNgGAWjYBSMglEwCkbBKBgFo2AUjIJR" +
                "MApGwSgYBaNgFIyCUTAKRsEoGAWjYBSMglEwCkbBKBgFo2AUjIJRMApGwSgYBaNgFIyCUQAA1F8EEd1Q3BMAAAAASUVORK5CYII="
            const file = TestLibrary.fileUrl("firefox.html")
            verify(TestLibrary.writeFile(file,
                "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<TITLE>Bookmarks</TITLE>\n<H1>Bookmarks Menu</H1>\n<DL><p>\n" +
                "<DT><A HREF=\"place:sort=8&amp;maxResults=10\">Most Visited</A>\n" +
                "<DT><H3 ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000001\">Recipes</H3>\n" +
                "<DD>Things to cook\n<DL><p>\n" +
                "<DT><A HREF=\"https://bread.example/\" ADD_DATE=\"1700000002\" LAST_MODIFIED=\"1700000003\" " +
                "ICON_URI=\"https://bread.example/icon.png\" ICON=\"data:image/png;base64," + png + "\">Bread</A>\n" +
                "<DD>Sourdough, twice a week\n" +
                "<DT><A HREF=\"https://soup.example/\">Soup</A>\n" +
                "</DL><p>\n</DL>\n"))
            mouseClick(tile("bookmarksTile"))
            tryVerify(() => openSpy.count === 1, 3000)
            host().finish(file)
            tryVerify(pickerOpen, 3000)
            tryVerify(() => findInWindow("pickerConfirm").enabled, 3000)
            mouseClick(findInWindow("pickerConfirm"))
            const request = confirm(true)
            compare(request[2], "1 new category and 2 new links will be added.\n\n" +
                    "1 bookmark is not a web address (such as place: or javascript:) and is skipped.")
            tryCompare(AppMessages, "snackbarText", "Imported 1 category and 2 links · 1 bookmark skipped", 5000)
            waitIdle()
            const dump = TestLibrary.dump()
            verify(dump.indexOf("|Recipes|") >= 0)
            const bread = dump.split("\n").filter(row => row.indexOf("https://bread.example/") >= 0)
            compare(bread.length, 1)
            verify(bread[0].indexOf("|Sourdough, twice a week|") >= 0, bread[0])
            verify(bread[0].indexOf("2023-11-14T22:13:22.000Z") >= 0, bread[0])
            verify(bread[0].indexOf("https://bread.example/icon.png") >= 0, bread[0])
            const iconPath = bread[0].split("|").filter(cell => cell.endsWith("bread.example.img"))
            compare(iconPath.length, 1)
            verify(TestLibrary.readFile("file://" + iconPath[0]).length > 0)
        }

        function test_bookmarkFileWithFoldersTooDeepIsRefusedWithItsReason() {
            let html = "<DL><p>"
            for (let i = 0; i < 130; ++i)
                html += "<DT><H3>F</H3><DL><p><DT><A HREF=\"https://d.example/" + i + "\">D</A>"
            const file = TestLibrary.fileUrl("deep.html")
            verify(TestLibrary.writeFile(file, html))
            const before = TestLibrary.dump()
            mouseClick(tile("bookmarksTile"))
            tryVerify(() => openSpy.count === 1, 3000)
            host().finish(file)
            tryVerify(pickerOpen, 3000)
            tryVerify(() => findInWindow("pickerConfirm").enabled, 3000)
            mouseClick(findInWindow("pickerConfirm"))
            tryCompare(AppMessages, "snackbarText",
                       "That file nests its folders more than 128 levels deep. Nothing was imported.", 5000)
            compare(confirmSpy.count, 0)
            waitIdle()
            compare(TestLibrary.dump(), before)
        }

        // A restore brings its own theme and language: the open window takes
        // them at once, and the next restore takes them back.
        function test_restoreAppliesTheRestoredThemeAndLanguage() {
            const original = TestLibrary.fileUrl("original.json")
            mouseClick(tile("exportTile"))
            tryVerify(() => saveSpy.count === 1, 3000)
            host().finish(original)
            waitIdle()
            verify(!Theme.dark)
            compare(UiLanguage.language, "en")

            const styled = TestLibrary.fileUrl("styled.json")
            verify(TestLibrary.writeFile(styled, JSON.stringify({
                schemaVersion: 3, categories: [], links: [],
                settings: { theme_mode: "dark", language: "ar" }
            })))
            mouseClick(tile("importTile"))
            tryVerify(() => openSpy.count === 1, 3000)
            host().finish(styled)
            confirm(true)
            waitIdle()
            tryVerify(() => Theme.dark, 3000)
            tryCompare(UiLanguage, "language", "ar", 3000)
            verify(UiLanguage.rightToLeft)
            compare(SettingsContext.themeMode.mode, "dark")

            // Back to the library as it was; the dialogs answer in Arabic now.
            mouseClick(tile("importTile"))
            tryVerify(() => openSpy.count === 2, 3000)
            host().finish(original)
            confirm(true)
            waitIdle()
            tryVerify(() => !Theme.dark, 3000)
            tryCompare(UiLanguage, "language", "en", 3000)
        }

        // Without a policy address of the build's, the privacy row opens the
        // app's own page, which says what stays here and what is sent, and
        // leaves like every screen: its back button, Escape and Alt+Left.
        function test_privacyPageWithoutAnAddress_data() {
            return [{ tag: "back button", way: "button" }, { tag: "Escape", way: "escape" },
                    { tag: "Alt+Left", way: "altLeft" }]
        }
        function test_privacyPageWithoutAnAddress(data) {
            if (aboutProbe.privacyUrl !== "")
                skip("this build names a privacy policy address")
            const row = tile("privacyTile")
            const flick = tile("settingsList")
            flick.contentY = Math.min(Math.max(0, flick.contentHeight - flick.height),
                                      Math.max(0, row.mapToItem(flick.contentItem, 0, 0).y - 100))
            TestLibrary.settle(100)
            mouseClick(row)
            tryCompare(router, "location", "/privacy", 3000)
            const page = () => findInWindow("privacyScreen")
            tryVerify(() => page() !== null && page().visible, 3000)
            const said = page().parts.map(p => p.title + " " + p.text).join(" ")
            verify(said.indexOf("on this computer") >= 0, said)
            verify(said.indexOf("title and icon") >= 0, said)
            verify(said.indexOf("Google Drive") >= 0, said)
            if (data.way === "button")
                mouseClick(findByName(page(), "backButton"))
            else if (data.way === "escape")
                keyClick(Qt.Key_Escape)
            else
                keyClick(Qt.Key_Left, Qt.AltModifier)
            tryCompare(router, "location", "/settings", 3000)
            tile("settingsList").contentY = 0
        }

        function test_aboutRowsFollowTheBuild() {
            // Addresses the build left empty hide their rows; the privacy
            // row stays, for the app's own page.
            verify(tile("privacyTile").visible)
            compare(tile("websiteTile").visible, aboutProbe.websiteUrl !== "" ? true : false)
            compare(tile("contactTile").visible, aboutProbe.contactEmail !== "" ? true : false)
            compare(tile("updatesTile").visible, aboutProbe.updatesUrlFor(UiLanguage.language) !== "")
        }
    }
}

import QtQuick
import QtQuick.Window
import QtTest
import Quillbox
import QuillboxTest

// The first-run welcome on the home screen, over the real services: when it
// shows (a loaded, empty top level and a flag not dismissed), what its three
// actions do, and that only "Skip for now" is remembered.
//
// Test functions run in the order of their names; skipping is for good on
// this library, so the test that skips comes last ("test_z…").
Item {
    id: top
    width: 1000
    height: 760

    AppRoot {
        id: app
        anchors.fill: parent
    }
    SignalSpy { id: openSpy; target: FileDialogs; signalName: "openRequested" }
    SignalSpy { id: confirmSpy; target: AppMessages; signalName: "confirmRequested" }

    TestCase {
        name: "Welcome"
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
        function home() { return findByName(app, "homeScreen") }
        function shown(name) {
            const item = findByName(home(), name)
            return item !== null && item.visible
        }
        function welcomeShown() { return shown("firstRunWelcome") }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            router.selectBranch(0)
            router.selectBranch(0)
            TestLibrary.clear()
            TestLibrary.settle()
        }

        function test_a_welcomeRule_data() {
            return [
                { tag: "empty library", names: [], trashFirst: false, welcome: true },
                { tag: "one top-level category", names: ["Reading"], trashFirst: false, welcome: false },
                { tag: "only category in the trash", names: ["Old"], trashFirst: true, welcome: true },
            ]
        }
        function test_a_welcomeRule(data) {
            for (const name of data.names) {
                const id = TestLibrary.createCategory(name)
                if (data.trashFirst)
                    CategoryActions.deleteToTrash(id)
            }
            tryVerify(() => welcomeShown() === data.welcome, 3000)
            compare(home().listShown, !data.welcome)
            // The empty list's message never shows together with the welcome.
            verify(!shown("homeEmpty"))
            if (data.welcome) {
                compare(findByName(home(), "welcomeTitle").text, "Welcome to Quillbox")
                compare(findByName(home(), "welcomeCreate").text, "Create my first category")
                compare(findByName(home(), "welcomeImport").text, "Import browser bookmarks")
                compare(findByName(home(), "welcomeSkip").text, "Skip for now")
            }
            // The search bar and the "+" button stay around it.
            verify(shown("homeSearch"))
            verify(shown("homeAdd"))
            compare(TestDesktop.setting("first_run_dismissed"), "")
        }

        function test_b_firstCategoryThroughTheWelcomeByKeyboard() {
            tryVerify(welcomeShown, 3000)
            const create = findByName(home(), "welcomeCreate")
            create.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryCompare(router, "location", "/category-form", 3000)
            const form = findByName(app, "categoryFormScreen")
            tryVerify(() => findByName(form, "nameField").activeFocus, 3000)
            for (const ch of "Recipes")
                keyClick(ch)
            keyClick(Qt.Key_Return)
            tryCompare(router, "location", "/home", 3000)
            tryVerify(() => home().listShown, 3000)
            verify(!welcomeShown())
            // Creating is not skipping: deleting the category again brings the welcome back.
            compare(TestDesktop.setting("first_run_dismissed"), "")
            TestLibrary.clear()
            tryVerify(welcomeShown, 3000)
        }

        function findInWindow(name) { return findByName(top.Window.window.contentItem, name) }
        function pickerOpen() {
            const panel = findInWindow("categoryPickerPanel")
            return panel !== null && panel.visible && panel.parent !== null && panel.parent.opacity === 1
        }
        function importIdle() {
            const welcome = findByName(home(), "firstRunWelcome")
            return welcome === null || welcome.importActions.running === ""
        }

        // The welcome runs the import itself, right where the user is: the
        // file chooser, the destination, the preview; the folders that
        // arrive end the welcome.
        function test_c_importRunsFromTheWelcome() {
            const file = TestLibrary.fileUrl("welcome-bookmarks.html")
            verify(TestLibrary.writeFile(file,
                "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n" +
                "<DT><H3>Reading</H3>\n<DL><p>\n" +
                "<DT><A HREF=\"https://read.example/a\">A</A>\n" +
                "<DT><A HREF=\"https://read.example/b\">B</A>\n</DL><p>\n</DL><p>\n"))
            tryVerify(welcomeShown, 3000)
            openSpy.clear()
            confirmSpy.clear()
            const button = findByName(home(), "welcomeImport")
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(() => openSpy.count === 1, 3000)
            compare(openSpy.signalArguments[0][1], "Import browser bookmarks")
            // The user stays on the welcome: no trip to the settings screen.
            compare(router.location, "/home")
            verify(!button.enabled, "a second import can start while one runs")
            findInWindow("fileDialogHost").finish(file)
            tryVerify(pickerOpen, 3000)
            tryVerify(() => findInWindow("pickerConfirm").enabled, 3000)
            mouseClick(findInWindow("pickerConfirm"))
            tryVerify(() => confirmSpy.count === 1, 3000)
            compare(confirmSpy.signalArguments[0][1], "Import bookmarks?")
            compare(confirmSpy.signalArguments[0][2], "1 new category and 2 new links will be added.")
            const accept = () => findInWindow("confirmAccept")
            tryVerify(() => accept() !== null && accept().visible, 3000)
            TestLibrary.settle(300)
            mouseClick(accept())
            tryCompare(AppMessages, "snackbarText", "Imported 1 category and 2 links", 5000)
            tryVerify(() => home().listShown, 3000)
            verify(!welcomeShown())
            verify(TestLibrary.dump().indexOf("|Reading|") >= 0)
            compare(router.location, "/home")
            // Importing is not skipping.
            compare(TestDesktop.setting("first_run_dismissed"), "")
            AppMessages.hideSnackbar()
        }

        function test_d_cancelledChooserLeavesTheWelcome() {
            tryVerify(welcomeShown, 3000)
            openSpy.clear()
            mouseClick(findByName(home(), "welcomeImport"))
            tryVerify(() => openSpy.count === 1, 3000)
            findInWindow("fileDialogHost").finish("")
            tryVerify(importIdle, 3000)
            verify(welcomeShown())
            verify(findByName(home(), "welcomeImport").enabled)
            compare(router.location, "/home")
        }

        function test_z_skipIsRememberedForGood() {
            tryVerify(welcomeShown, 3000)
            mouseClick(findByName(home(), "welcomeSkip"))
            tryVerify(() => !welcomeShown(), 3000)
            verify(shown("homeEmpty"))
            compare(findByName(home(), "homeEmpty").title, "No categories yet")
            tryVerify(() => TestDesktop.setting("first_run_dismissed") === "true", 3000)

            // Categories come and go; the welcome stays away.
            TestLibrary.createCategory("Travel")
            tryVerify(() => home().listShown, 3000)
            TestLibrary.clear()
            tryVerify(() => shown("homeEmpty"), 3000)
            verify(!welcomeShown())
        }
    }
}

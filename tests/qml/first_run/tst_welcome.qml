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

        function test_c_importLeadsToSettings() {
            tryVerify(welcomeShown, 3000)
            mouseClick(findByName(home(), "welcomeImport"))
            tryCompare(router, "location", "/settings", 3000)
            compare(TestDesktop.setting("first_run_dismissed"), "")
            router.selectBranch(0)
            tryVerify(welcomeShown, 3000)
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

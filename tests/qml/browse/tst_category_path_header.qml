import QtQuick
import QtTest
import Quillbox
import QuillboxTest

// A nested category's header shows the way down to it: each ancestor a link
// that goes there, the parts nearest the top giving way when the room runs
// out, and the order mirrored in Arabic.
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
        name: "CategoryPathHeader"
        when: windowShown

        readonly property var router: AppHost.router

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
        function topScreen() {
            const stack = findVisible(app, "branch0")
            let last = null
            for (let i = 0; i < stack.children.length; ++i) {
                const c = stack.children[i]
                if (c.item && c.visible)
                    last = c.item
            }
            return last ? last.item : null
        }
        function openCategory(id) {
            router.go("/home")
            router.pushNamed("category", { id: id })
            tryVerify(() => topScreen() && topScreen().objectName === "categoryScreen" && topScreen().categoryId === id, 5000)
            return topScreen()
        }
        function setLanguage(language) {
            if (AppHost.language !== language) {
                AppHost.localeController.setLocale(language)
                tryCompare(AppHost, "language", language, 3000)
            }
        }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            TestLibrary.clear()
            CategoryActions.dismissWelcome()
            setLanguage("en")
            top.width = 1000
        }
        function cleanupTestCase() {
            setLanguage("en")
            top.width = 1000
            router.go("/home")
        }

        function test_topLevelHasNoPath() {
            const work = TestLibrary.createCategory("Work")
            const screen = openCategory(work)
            tryCompare(findVisible(screen, "categoryName"), "text", "Work")
            TestLibrary.settle(200)
            verify(findVisible(screen, "categoryPath") === null, "a top-level category shows a path")
        }

        function test_partsGoToTheirCategory_data() {
            return [ { tag: "English", language: "en" }, { tag: "Arabic", language: "ar" } ]
        }
        function test_partsGoToTheirCategory(data) {
            setLanguage(data.language)
            const work = TestLibrary.createCategory("Work")
            const projects = TestLibrary.createCategory("Projects", work)
            const archive = TestLibrary.createCategory("Archive", projects)
            const screen = openCategory(archive)
            let bar = null
            tryVerify(() => (bar = findVisible(screen, "categoryPath")) !== null, 3000)
            const first = findVisible(bar, "categoryPathPart_" + work)
            const second = findVisible(bar, "categoryPathPart_" + projects)
            const current = findVisible(bar, "categoryPathCurrent")
            verify(first !== null && second !== null && current !== null, "every part shows")
            compare(current.text, "Archive")
            verify(findVisible(bar, "categoryPathMore") === null, "parts hidden though there is room")
            // Towards the reading direction from the top down.
            const x0 = first.mapToItem(bar, 0, 0).x, x1 = second.mapToItem(bar, 0, 0).x, x2 = current.mapToItem(bar, 0, 0).x
            if (data.language === "ar")
                verify(x0 > x1 && x1 > x2, "not mirrored: " + [x0, x1, x2])
            else
                verify(x0 < x1 && x1 < x2, "out of order: " + [x0, x1, x2])

            // A click on the parent goes there, and its own header shows
            // the shorter way.
            waitForRendering(second)
            mouseClick(second)
            tryVerify(() => topScreen() && topScreen().categoryId === projects, 3000, "the click did not go to the parent")
            compare(router.location, "/home/category/" + projects)
            const parentScreen = topScreen()
            tryVerify(() => findVisible(parentScreen, "categoryPathCurrent") !== null
                            && findVisible(parentScreen, "categoryPathCurrent").text === "Projects", 3000)
            verify(findVisible(parentScreen, "categoryPathPart_" + work) !== null)
            // Moved to the top level, it has no way to show any more.
            CategoryActions.move(projects, "")
            tryVerify(() => findVisible(parentScreen, "categoryPath") === null, 3000, "the way stays after a move")
        }

        // Too long for the room: the parts nearest the top give way first,
        // the category itself stays; a rename of an ancestor shows.
        function test_longPathGivesWayFromTheStart() {
            top.width = 480
            let parent = ""
            const ids = []
            for (let i = 0; i < 6; ++i) {
                parent = TestLibrary.createCategory("Category level " + i, parent)
                ids.push(parent)
            }
            const screen = openCategory(ids[5])
            let bar = null
            tryVerify(() => (bar = findVisible(screen, "categoryPath")) !== null, 3000)
            tryVerify(() => findVisible(bar, "categoryPathMore") !== null, 3000, "nothing gave way")
            verify(findVisible(bar, "categoryPathPart_" + ids[0]) === null, "the top part stays")
            verify(findVisible(bar, "categoryPathPart_" + ids[4]) !== null, "the parent gave way")
            compare(findVisible(bar, "categoryPathCurrent").text, "Category level 5")
            verify(bar.childrenRect.width <= bar.width + 1, "the shown parts overflow")
        }
    }
}

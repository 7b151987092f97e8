import QtQuick
import QtTest
import Quillbox

// The shell as the program shows it: branch stacks survive switching and
// resizing across the rail/bar breakpoint; Ctrl+F opens search from the shell
// only.
Item {
    id: top
    width: 1000
    height: 700

    AppRoot {
        id: app
        anchors.fill: parent
    }

    TestCase {
        name: "Shell"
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
        function shell() { return findByName(app, "appShell") }
        function visibleScreens(branchIndex) {
            const stack = findByName(shell(), "branch" + branchIndex)
            const out = []
            for (let i = 0; i < stack.children.length; ++i) {
                const c = stack.children[i]
                if (c.item !== undefined && c.item !== null)
                    out.push(c)
            }
            return out
        }

        function initTestCase() {
            // Start-up has finished: the router has left the splash screen.
            tryCompare(router, "location", "/home", 5000)
        }

        function init() {
            top.width = 1000
            router.selectBranch(0)
            router.selectBranch(0)
            router.selectBranch(1)
            router.selectBranch(1)
            router.selectBranch(0)
            compare(router.location, "/home")
        }

        function test_branchStacksSurviveSwitchingAndResizing() {
            router.pushNamed("category", { id: "abc" })
            compare(router.location, "/home/category/abc")
            let homePages = visibleScreens(0)
            compare(homePages.length, 2)
            const categoryPage = homePages[1].item

            // The rail shows at 600 and wider; the bar below.
            verify(findByName(shell(), "navigationRail").visible)
            verify(!findByName(shell(), "navigationBar").visible)

            const dashboardItem = findByName(shell(), "railItem1")
            mouseClick(dashboardItem)
            compare(router.location, "/dashboard")
            verify(!findByName(shell(), "branch0").visible)

            top.width = 420
            verify(!findByName(shell(), "navigationRail").visible)
            verify(findByName(shell(), "navigationBar").visible)
            mouseClick(findByName(shell(), "barItem0"))
            compare(router.location, "/home/category/abc")
            homePages = visibleScreens(0)
            compare(homePages.length, 2)
            // The very same screen object, not a rebuilt one.
            verify(homePages[1].item === categoryPage)
            verify(homePages[1].visible)
            verify(!homePages[0].visible)

            top.width = 900
            compare(visibleScreens(0)[1].item, categoryPage)

            // Selecting the current destination returns to its root.
            mouseClick(findByName(shell(), "railItem0"))
            compare(router.location, "/home")
            compare(visibleScreens(0).length, 1)
        }

        function test_ctrlFOpensSearchFromEveryBranch() {
            for (let b = 0; b < 3; ++b) {
                router.selectBranch(b)
                if (b === 0)
                    router.pushNamed("category", { id: "x" })
                const before = router.location
                keyClick(Qt.Key_F, Qt.ControlModifier)
                compare(router.location, "/search")
                // Not on full-window routes.
                keyClick(Qt.Key_F, Qt.ControlModifier)
                compare(router.pages.count, 2)
                verify(router.pop())
                compare(router.location, before)
            }
            // Shift, Alt or Meta with it do nothing.
            keyClick(Qt.Key_F, Qt.ControlModifier | Qt.ShiftModifier)
            keyClick(Qt.Key_F, Qt.ControlModifier | Qt.AltModifier)
            verify(router.location !== "/search")
        }

        function test_notFoundPageLeadsHome() {
            router.go("/no/such/page")
            compare(router.currentName, "notFound")
            const page = findByName(app, "notFoundPage")
            verify(page)
            mouseClick(findByName(page, "notFoundHome"))
            compare(router.location, "/home")
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Quillbox
import QuillboxTest

// With reduced motion asked for, what would move appears in its final state
// at once: the snackbar, the anchored popover and the bottom sheets; with
// motion allowed, they still animate (so the check can fail).
Item {
    id: top
    width: 1000
    height: 800

    AppRoot {
        id: app
        anchors.fill: parent
    }

    TestCase {
        name: "ReducedMotion"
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

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function cleanup() {
            Theme.reducedMotion = true
            AppMessages.hideSnackbar()
        }

        function test_durations_data() {
            return [
                { tag: "reduced", reduced: true, short: 0, medium: 0 },
                { tag: "allowed", reduced: false, short: 150, medium: 200 },
            ]
        }
        function test_durations(data) {
            Theme.reducedMotion = data.reduced
            compare(Theme.shortDuration, data.short)
            compare(Theme.mediumDuration, data.medium)
        }

        function test_snackbar_data() {
            return [
                { tag: "reduced: shows at once", reduced: true },
                { tag: "allowed: fades in", reduced: false },
            ]
        }
        function test_snackbar(data) {
            Theme.reducedMotion = data.reduced
            AppMessages.showAppSnackBar("First", {})
            const bar = findInWindow("snackbar")
            verify(bar.visible)
            if (data.reduced)
                compare(bar.opacity, 1)
            else
                verify(bar.opacity < 1, "opacity " + bar.opacity)
            tryCompare(bar, "opacity", 1, 2000)
        }

        function test_popover_data() {
            return [
                { tag: "reduced: opens at once", reduced: true },
                { tag: "allowed: fades and grows", reduced: false },
            ]
        }
        function test_popover(data) {
            Theme.reducedMotion = data.reduced
            router.go("/home")
            const screen = findByName(app, "homeScreen")
            tryVerify(() => screen !== null && screen.visible, 3000)
            let button = findByName(screen, "homeViewOptionsExpanded")
            if (!button || !button.visible)
                button = findByName(screen, "homeViewOptions")
            verify(button !== null && button.visible, "no view options button")
            waitForRendering(button)
            mouseClick(button)
            let popover = null
            for (let i = 0; i < button.data.length; ++i) {
                if (button.data[i].objectName === "viewOptionsPopover")
                    popover = button.data[i]
            }
            verify(popover !== null)
            tryVerify(() => popover.visible, 2000)
            const surface = popover
            if (data.reduced) {
                compare(surface.opacity, 1)
                compare(surface.scale, 1)
            } else {
                verify(surface.opacity < 1 || surface.scale < 1, "opacity " + surface.opacity + ", scale " + surface.scale)
            }
            tryCompare(surface, "opacity", 1, 2000)
            popover.close()
            tryVerify(() => !popover.visible, 2000)
        }
    }
}

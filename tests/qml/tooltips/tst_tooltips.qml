import QtQuick
import QtQuick.Controls
import QtTest
import Quillbox
import QuillboxTest

// The window's tooltips: drawn in the theme's inverse colours in light and
// dark, and gone once their button opens its menu, also when the press came
// before the tooltip had appeared.
Item {
    id: top
    width: 800
    height: 600

    AppRoot {
        id: app
        anchors.fill: parent
    }

    RowMenuButton {
        id: more
        x: 300
        y: 200
        tooltip: "More options"
        // As on a desktop with a mouse (the offscreen platform turns hover off).
        hoverEnabled: true
        menuItems: [{ id: "pin", label: "Pin to top" }, { id: "edit", label: "Edit" }]
    }

    TestCase {
        name: "ToolTips"
        when: windowShown

        readonly property var tip: more.ToolTip.toolTip

        function tipShown() { return tip.visible && tip.parent === more }
        function menuOpen() {
            for (let i = 0; i < more.data.length; ++i) {
                const popup = more.data[i]
                if (popup && popup.opened === true)
                    return true
            }
            return false
        }
        function away() {
            mouseMove(top, 10, 590)
            tryVerify(() => !more.hovered, 3000)
        }

        function initTestCase() {
            tryCompare(AppHost.router, "location", "/home", 5000)
        }
        function cleanup() {
            keyClick(Qt.Key_Escape)
            tryVerify(() => !menuOpen(), 3000)
            away()
            tryVerify(() => !tip.visible, 3000)
            SettingsContext.themeMode.setThemeMode("light")
            tryCompare(Theme, "dark", false, 3000)
        }

        function test_followsTheTheme_data() {
            return [{ tag: "light", mode: "light", dark: false }, { tag: "dark", mode: "dark", dark: true }]
        }
        function test_followsTheTheme(data) {
            SettingsContext.themeMode.setThemeMode(data.mode)
            tryCompare(Theme, "dark", data.dark, 3000)
            mouseMove(more, more.width / 2, more.height / 2)
            tryVerify(tipShown, 5000)
            verify(Qt.colorEqual(tip.background.color, Theme.inverseSurface),
                   "background " + tip.background.color + " is not " + Theme.inverseSurface)
            verify(Qt.colorEqual(tip.contentItem.color, Theme.inverseTextOnSurface),
                   "text " + tip.contentItem.color + " is not " + Theme.inverseTextOnSurface)
            // Light text on a dark box in the light theme, and the other way round.
            verify(data.dark ? tip.background.color.hslLightness > 0.5 : tip.background.color.hslLightness < 0.5)
        }

        function test_closesWhenItsButtonOpensAMenu_data() {
            return [
                { tag: "tooltip shown first", waitForTip: true },
                { tag: "pressed before it showed", waitForTip: false },
            ]
        }
        function test_closesWhenItsButtonOpensAMenu(data) {
            mouseMove(more, more.width / 2, more.height / 2)
            tryVerify(() => more.hovered, 3000)
            if (data.waitForTip)
                tryVerify(tipShown, 5000)
            mouseClick(more)
            tryVerify(menuOpen, 3000)
            tryVerify(() => !tipShown(), 3000)
            // Longer than the tooltip's delay: it does not come back over the menu.
            wait(more.ToolTip.delay + 400)
            verify(more.hovered)
            verify(!tipShown())
        }

        function test_comesBackOnTheNextHover() {
            mouseMove(more, more.width / 2, more.height / 2)
            mouseClick(more)
            tryVerify(menuOpen, 3000)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !menuOpen(), 3000)
            away()
            mouseMove(more, more.width / 2, more.height / 2)
            tryVerify(tipShown, 5000)
        }
    }
}

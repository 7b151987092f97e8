import QtQuick
import QtTest
import Quillbox
import QuillboxTest

// Settings, Browsers, "Connect browsers" in a scratch home folder: reached
// and pressed with the keyboard, it writes the host manifest for the browsers
// that have a profile and says which, in a text a screen reader reads; with
// no browser it says so.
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
        name: "BrowserConnection"
        when: windowShown

        readonly property var router: AppHost.router
        readonly property string manifest: "io.github.quillbox.native_host.json"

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
        function screen() { return findByName(app, "settingsScreen") }
        function inScreen(name) { return findByName(screen(), name) }
        function home(path) { return TestLibrary.homeUrl() + "/" + path }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            verify(TestLibrary.emptyScratchHome())
            router.go("/settings")
            tryVerify(() => screen() !== null && screen().visible, 3000)
        }

        function press() {
            const tile = inScreen("connectBrowsersTile")
            compare(tile.Accessible.role, Accessible.Button)
            verify(tile.Accessible.name.indexOf("Connect browsers") === 0)
            tile.forceActiveFocus(Qt.TabFocusReason)
            verify(tile.activeFocus)
            keyClick(Qt.Key_Space)
            const result = inScreen("connectBrowsersResult")
            tryVerify(() => result.visible && result.text !== "", 3000)
            compare(result.Accessible.name, result.text)
            return result.text
        }

        function test_connectsTheBrowsersThatHaveAProfile() {
            verify(TestLibrary.makeFolder(home(".config/chromium")))
            verify(TestLibrary.makeFolder(home(".mozilla")))
            compare(press(), "Connected: Chromium, Firefox. Install the Save to Quillbox extension in the browser, then use its button or Alt+Shift+S.")
            const chromium = JSON.parse(TestLibrary.readFile(home(".config/chromium/NativeMessagingHosts/" + manifest)))
            compare(chromium.allowed_origins, ["chrome-extension://jpbjollpbpiaglilecofiikbpphogmlm/"])
            verify(chromium.path.endsWith("/quillbox-native-host"))
            const firefox = JSON.parse(TestLibrary.readFile(home(".mozilla/native-messaging-hosts/" + manifest)))
            compare(firefox.allowed_extensions, ["save@quillbox.github.io"])
            compare(TestLibrary.readFile(home(".config/google-chrome/NativeMessagingHosts/" + manifest)), "")
        }

        function test_withoutABrowserItSaysSo() {
            compare(press(), "No Chromium, Google Chrome or Firefox profile was found for this user. Start the browser once, then try again.")
        }
    }
}

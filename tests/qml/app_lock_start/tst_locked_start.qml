import QtQuick
import QtQuick.Window
import QtTest
import Quillbox
import QuillboxTest

// A library whose stored "app_lock_enabled" is "true" (and no timeout)
// starts on the lock screen, which asks for the password on its own and,
// with the right one ("secret", through real PAM), opens the library. The
// timeout then reads "Immediately".
Item {
    id: top
    width: 1000
    height: 760

    AppRoot {
        id: app
        anchors.fill: parent
    }

    TestCase {
        name: "LockedStart"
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
        function promptOpen() {
            const field = findInWindow("passwordField")
            return field !== null && field.visible
        }

        function test_startsLockedAndUnlocksWithThePassword() {
            tryCompare(router, "location", "/lock", 5000)
            verify(AppHost.appLock.locked)
            const screen = findByName(app, "lockScreen")
            verify(screen !== null && screen.visible)
            compare(findByName(app, "lockTitle").text, "Quillbox is locked")
            // Nothing of the library is on screen behind it.
            verify(findByName(app, "appShell") === null || !findByName(app, "appShell").visible)

            tryVerify(promptOpen, 5000, "the lock screen asks on its own")
            compare(findInWindow("passwordPromptTitle").text, "Unlock Quillbox")
            const field = findInWindow("passwordField")
            compare(field.echoMode, TextInput.Password)
            tryVerify(() => field.activeFocus, 2000)
            for (const ch of "secret")
                keyClick(ch)
            keyClick(Qt.Key_Return)
            tryCompare(router, "location", "/home", 10000)
            verify(!AppHost.appLock.locked)
            verify(AppHost.appLock.enabled)

            router.selectBranch(2)
            const row = findByName(app, "appLockTimeout")
            tryVerify(() => row !== null && row.visible, 3000)
            compare(findByName(app, "appLockTimeoutValue").text, "Immediately")
            verify(findByName(app, "appLockSwitch").value)
        }
    }
}

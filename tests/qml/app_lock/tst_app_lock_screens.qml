import QtQuick
import QtQuick.Window
import QtTest
import Quillbox
import QuillboxTest

// The app lock as the program shows it, with real PAM behind it (pam_wrapper
// and pam_matrix; the password is "secret"): the settings switch changes only
// after a successful verification, the timeout sheet stores its choice, the
// window locks again after being away, and the lock screen unlocks back to
// where the user was, however many wrong passwords came first.
Item {
    id: top
    width: 1000
    height: 760

    AppRoot {
        id: app
        anchors.fill: parent
    }

    TestCase {
        id: testCase
        name: "AppLockScreens"
        when: windowShown

        readonly property var router: AppHost.router
        readonly property var lock: AppHost.appLock
        readonly property string failedText: "Couldn't verify it's you. Try again."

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
        // Popups live in the window's overlay, outside the screens.
        function findInWindow(name) { return findByName(top.Window.window.contentItem, name) }
        function visibleInWindow(name) {
            const item = findInWindow(name)
            return item !== null && item.visible
        }
        function promptOpen() { return visibleInWindow("passwordField") }

        // Answers the open password prompt: the text and Return, or Escape
        // for null.
        function answerPrompt(answer) {
            tryVerify(promptOpen, 5000, "the password prompt opens")
            const field = findInWindow("passwordField")
            tryVerify(() => field.activeFocus, 2000, "the field has the keyboard")
            if (answer === null) {
                keyClick(Qt.Key_Escape)
            } else {
                for (let i = 0; i < answer.length; ++i)
                    keyClick(answer[i])
                keyClick(Qt.Key_Return)
            }
            tryVerify(() => !promptOpen(), 3000, "the prompt closes")
            // Nothing typed is left in the field.
            compare(field.text, "")
        }

        function openSettings() {
            router.selectBranch(2)
            compare(router.location, "/settings")
            const section = findByName(app, "appLockSection")
            verify(section !== null)
            tryVerify(() => section.visible, 3000, "the Security section shows")
            // Scrolled into view: the settings column is taller than the window.
            const list = findByName(app, "settingsList")
            if (list) {
                const y = section.mapToItem(list.contentItem, 0, 0).y
                list.contentY = Math.max(0, Math.min(y - 16, list.contentHeight - list.height))
            }
            return section
        }
        function lockSwitch() { return findByName(app, "appLockSwitch") }
        function waitSwitchIdle() {
            const section = findByName(app, "appLockSection")
            tryVerify(() => !section.controller.busy, 10000, "the verification ends")
        }
        // Sets the lock through the switch with the right password.
        function setLock(on) {
            openSettings()
            if (lock.enabled === on)
                return
            lockSwitch().forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            answerPrompt("secret")
            waitSwitchIdle()
            compare(lock.enabled, on)
        }
        // By keyboard: the row opens the sheet, the option is chosen.
        function chooseTimeout(index) {
            openSettings()
            findByName(app, "appLockTimeout").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(() => visibleInWindow("appLockTimeoutOption" + index), 3000)
            findInWindow("appLockTimeoutOption" + index).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(() => !visibleInWindow("appLockTimeoutOption0"), 3000, "the sheet closes")
        }
        function lockScreen() { return findByName(app, "lockScreen") }
        function textOf(name) {
            const item = findByName(app, name)
            return item ? item.text : undefined
        }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }

        function init() {
            AppMessages.hideSnackbar()
            if (lock.locked) {
                // A test that failed half-way may leave the lock screen asking or idle.
                tryVerify(() => findByName(app, "lockButton") !== null, 3000)
                const button = findByName(app, "lockButton")
                if (!promptOpen()) {
                    tryVerify(() => button.enabled || promptOpen(), 10000)
                    if (!promptOpen())
                        mouseClick(button)
                }
                answerPrompt("secret")
                tryVerify(() => !lock.locked, 10000)
            }
            setLock(false)
            router.selectBranch(0)
            router.selectBranch(0)
        }

        function test_switchTurnsOnOnlyAfterSuccess_data() {
            return [
                { tag: "wrong password", answer: "guess", on: false, stored: "", message: failedText },
                { tag: "cancelled prompt", answer: null, on: false, stored: "", message: failedText },
                { tag: "right password", answer: "secret", on: true, stored: "true", message: "" },
            ]
        }
        function test_switchTurnsOnOnlyAfterSuccess(data) {
            const before = TestDesktop.setting("app_lock_enabled")
            openSettings()
            verify(!lockSwitch().value)
            verify(!findByName(app, "appLockTimeout").visible)
            mouseClick(lockSwitch())
            tryVerify(promptOpen, 5000)
            compare(findInWindow("passwordPromptTitle").text, "Confirm to turn on App Lock")
            verify(findInWindow("passwordPromptAccount").text !== "")
            answerPrompt(data.answer)
            waitSwitchIdle()
            compare(lockSwitch().value, data.on)
            compare(lock.enabled, data.on)
            compare(TestDesktop.setting("app_lock_enabled"), data.on ? data.stored : before)
            // The timeout row comes with the lock.
            compare(findByName(app, "appLockTimeout").visible, data.on)
            if (data.message !== "") {
                verify(AppMessages.snackbarVisible)
                compare(AppMessages.snackbarText, data.message)
                compare(AppMessages.snackbarTone, "warning")
            }
            // Turning it on never locks the window the user is in.
            verify(!lock.locked)
        }

        function test_switchOffNeedsVerification() {
            setLock(true)
            mouseClick(lockSwitch())
            tryVerify(promptOpen, 5000)
            compare(findInWindow("passwordPromptTitle").text, "Confirm to turn off App Lock")
            answerPrompt(null)
            waitSwitchIdle()
            verify(lockSwitch().value)
            compare(TestDesktop.setting("app_lock_enabled"), "true")
            compare(AppMessages.snackbarText, failedText)

            // The keyboard alone: Space on the focused row toggles it.
            lockSwitch().forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            answerPrompt("secret")
            waitSwitchIdle()
            verify(!lockSwitch().value)
            compare(TestDesktop.setting("app_lock_enabled"), "false")
        }

        function test_timeoutSheetStoresTheChoice() {
            setLock(true)
            chooseTimeout(0)
            tryVerify(() => TestDesktop.setting("app_lock_timeout") === "immediately", 3000)
            compare(textOf("appLockTimeoutValue"), "Immediately")
            mouseClick(findByName(app, "appLockTimeout"))
            tryVerify(() => visibleInWindow("appLockTimeoutOption3"), 3000)
            const labels = []
            for (let i = 0; i < 4; ++i)
                labels.push(findInWindow("appLockTimeoutOption" + i).label)
            compare(labels, ["Immediately", "1 minute", "5 minutes", "15 minutes"])
            verify(findInWindow("appLockTimeoutOption0").selected)
            verify(!findInWindow("appLockTimeoutOption3").selected)
            // The current choice has the keyboard.
            tryVerify(() => findInWindow("appLockTimeoutOption0").activeFocus, 2000)
            // Escape closes the sheet and changes nothing.
            keyClick(Qt.Key_Escape)
            tryVerify(() => !visibleInWindow("appLockTimeoutOption0"), 3000)
            compare(TestDesktop.setting("app_lock_timeout"), "immediately")

            mouseClick(findByName(app, "appLockTimeout"))
            tryVerify(() => visibleInWindow("appLockTimeoutOption3"), 3000)
            mouseClick(findInWindow("appLockTimeoutOption3"))
            tryVerify(() => !visibleInWindow("appLockTimeoutOption0"), 3000, "choosing closes the sheet")
            tryVerify(() => TestDesktop.setting("app_lock_timeout") === "15m", 3000)
            compare(textOf("appLockTimeoutValue"), "15 minutes")
            verify(!lock.locked)
        }

        // The sheet is a list: the arrow keys walk its options, stopping at
        // the ends, Home and End jump there, Return chooses.
        function test_timeoutSheetByArrowKeys() {
            setLock(true)
            chooseTimeout(0)
            tryVerify(() => TestDesktop.setting("app_lock_timeout") === "immediately", 3000)
            findByName(app, "appLockTimeout").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            const option = i => findInWindow("appLockTimeoutOption" + i)
            tryVerify(() => visibleInWindow("appLockTimeoutOption3"), 3000)
            tryVerify(() => option(0).activeFocus, 2000)
            keyClick(Qt.Key_Up)
            verify(option(0).activeFocus, "Up on the first option leaves it")
            keyClick(Qt.Key_Down)
            verify(option(1).activeFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            verify(option(3).activeFocus)
            keyClick(Qt.Key_Down)
            verify(option(3).activeFocus, "Down on the last option leaves it")
            keyClick(Qt.Key_Home)
            verify(option(0).activeFocus)
            keyClick(Qt.Key_End)
            verify(option(3).activeFocus)
            keyClick(Qt.Key_Up)
            verify(option(2).activeFocus)
            keyClick(Qt.Key_Return)
            tryVerify(() => !visibleInWindow("appLockTimeoutOption0"), 3000, "choosing closes the sheet")
            tryVerify(() => TestDesktop.setting("app_lock_timeout") === "5m", 3000)
            compare(textOf("appLockTimeoutValue"), "5 minutes")
        }

        // How long the window was away, and whether it comes back locked.
        function test_locksAgainAfterBeingAway_data() {
            return [
                { tag: "5 minutes: minimised 299 s", timeout: 2, away: "minimize", seconds: 299, locks: false },
                { tag: "5 minutes: minimised 300 s", timeout: 2, away: "minimize", seconds: 300, locks: true },
                { tag: "immediately: minimised and restored", timeout: 0, away: "minimize", seconds: 0, locks: true },
                // Quillbox stays on screen while the user copies an address
                // from the browser: that is not leaving it.
                { tag: "immediately: another program has the focus", timeout: 0, away: "switch", seconds: 0, locks: false },
                { tag: "5 minutes: another program for 300 s", timeout: 2, away: "switch", seconds: 300, locks: false },
                { tag: "immediately: the session locks", timeout: 0, away: "session", seconds: 0, locks: true },
                { tag: "5 minutes: the session idle for 300 s", timeout: 2, away: "session", seconds: 300, locks: true },
                { tag: "15 minutes: the session locked for 10 minutes", timeout: 3, away: "session", seconds: 600, locks: false },
            ]
        }
        function test_locksAgainAfterBeingAway(data) {
            setLock(true)
            chooseTimeout(data.timeout)
            const labels = ["Immediately", "1 minute", "5 minutes", "15 minutes"]
            tryVerify(() => textOf("appLockTimeoutValue") === labels[data.timeout], 3000)
            const id = TestLibrary.createCategory("Away " + data.tag)
            router.selectBranch(0)
            router.pushNamed("category", { id: id })
            const where = router.location
            if (data.away === "minimize")
                TestDesktop.minimizeFor(data.seconds)
            else if (data.away === "session")
                TestDesktop.sessionAwayFor(data.seconds)
            else
                TestDesktop.switchAwayFor(data.seconds)
            compare(lock.locked, data.locks)
            if (!data.locks) {
                compare(router.location, where)
                return
            }
            tryCompare(router, "location", "/lock?from=" + encodeURIComponent(where), 3000)
            // The lock screen asks on its own and unlocks back to the category.
            answerPrompt("secret")
            tryCompare(router, "location", where, 10000)
        }

        function test_threeWrongPasswordsThenTheRightOne() {
            setLock(true)
            chooseTimeout(0)
            const id = TestLibrary.createCategory("Behind the lock")
            router.selectBranch(0)
            router.pushNamed("category", { id: id })
            const where = router.location
            TestDesktop.minimizeFor(1)
            tryVerify(() => lockScreen() !== null && lockScreen().visible, 3000)
            compare(textOf("lockTitle"), "Quillbox is locked")
            tryVerify(promptOpen, 5000, "the lock screen asks on its own")
            compare(findInWindow("passwordPromptTitle").text, "Unlock Quillbox")
            for (let attempt = 1; attempt <= 3; ++attempt) {
                answerPrompt("wrong" + attempt)
                const button = findByName(app, "lockButton")
                tryVerify(() => button.enabled, 10000, "the verification of attempt " + attempt + " ends")
                compare(textOf("lockMessage"), failedText)
                compare(button.text, "Try again")
                verify(lock.locked)
                verify(router.location.startsWith("/lock"))
                // No lock-out: the button asks again, from the keyboard too.
                verify(button.activeFocus)
                keyClick(Qt.Key_Return)
                tryVerify(promptOpen, 5000)
            }
            answerPrompt("secret")
            tryCompare(router, "location", where, 10000)
            verify(!lock.locked)
        }

        function test_cancelledPromptOnTheLockScreen() {
            setLock(true)
            chooseTimeout(0)
            const where = router.location
            TestDesktop.sessionAwayFor(0)
            tryVerify(() => lockScreen() !== null && lockScreen().visible, 3000)
            tryVerify(promptOpen, 5000)
            compare(textOf("lockMessage"), "Unlock with your device's biometrics or screen lock.")
            compare(findByName(app, "lockButton").text, "Unlock")
            verify(!findByName(app, "lockButton").enabled) // a prompt is running
            // A second prompt while one runs does nothing: after the one
            // answer, no other prompt follows.
            lockScreen().controller.prompt()
            wait(300)
            verify(promptOpen())
            verify(!findByName(app, "lockButton").enabled)
            answerPrompt(null)
            tryVerify(() => findByName(app, "lockButton").enabled, 10000)
            wait(300)
            verify(!promptOpen())
            compare(textOf("lockMessage"), failedText)
            compare(findByName(app, "lockButton").text, "Try again")
            verify(lock.locked)
            mouseClick(findByName(app, "lockButton"))
            answerPrompt("secret")
            tryVerify(() => !lock.locked, 10000)
            tryCompare(router, "location", where, 5000)
        }

        function test_lockClosesWhatTheWindowShowedAboveTheScreens() {
            setLock(true)
            chooseTimeout(0)
            let answered = undefined
            AppMessages.showAppSnackBar("\"Team handbook\" moved to Trash", { actionLabel: "Undo", onAction: () => {} })
            AppMessages.showConfirmDialog("Delete category?", "\"Work\" and everything in it will move to Trash.",
                                          "Delete", yes => answered = yes)
            tryVerify(() => visibleInWindow("confirmMessage"), 3000)
            // A file dialog the window drew goes as well.
            const files = findByName(app, "fileDialogHost")
            FileDialogs.openRequested(9999, "Import data", ["Files (*.json)"], "")
            tryVerify(() => files.dialog.visible, 3000)
            TestDesktop.minimizeFor(0)
            verify(lock.locked)
            tryVerify(() => !visibleInWindow("confirmMessage"), 3000, "the question is gone")
            tryVerify(() => !files.dialog.visible, 3000, "the file dialog is gone")
            compare(answered, false)
            verify(!AppMessages.snackbarVisible)
            answerPrompt("secret")
            tryVerify(() => !lock.locked, 10000)
            compare(answered, false)
        }
    }
}

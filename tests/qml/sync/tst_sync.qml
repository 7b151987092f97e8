import QtQuick
import QtTest
import Quillbox
import QuillboxTest

// Google Drive sync from the window, end to end against the fake Google on
// 127.0.0.1: connecting through the settings card (the test plays the
// browser, and gives up waiting once), backing up, a local change, a failed
// upload, a library another computer pushed that restores theme, language
// and links on the open window, the home button and the dashboard card in
// each state, and disconnecting. The steps build on each other, so they are
// numbered.
Item {
    id: top
    width: 1000
    height: 800

    AppRoot {
        id: app
        anchors.fill: parent
    }

    TestCase {
        name: "Sync"
        when: windowShown

        readonly property var router: AppHost.router
        property string categoryId: ""

        function findVisible(item, name) {
            if (!item || !item.visible)
                return null
            if (item.objectName === name)
                return item
            const kids = item.children
            for (let i = kids.length - 1; i >= 0; --i) {
                const found = findVisible(kids[i], name)
                if (found)
                    return found
            }
            return null
        }
        function settings() { return findVisible(app, "settingsScreen") }
        function inSettings(name) { return settings() ? findVisible(settings(), name) : null }
        function statusText() { return inSettings("syncStatus").text }
        function detailText() { return inSettings("syncDetail").text }
        function openSettings() {
            router.go("/settings")
            tryVerify(() => settings() !== null, 5000, "the settings did not open")
            tryVerify(() => inSettings("syncCard") !== null, 5000,
                      "the sync card did not show: " + (inSettings("syncUnavailable") ? "unavailable" : "absent"))
            const card = inSettings("syncCard")
            waitForRendering(card)
            return card
        }
        // Scrolls the control into view, waits for its frame and clicks it.
        function press(name) {
            tryVerify(() => inSettings(name) !== null && inSettings(name).enabled, 5000, name + " is not there")
            const control = inSettings(name)
            const flick = findVisible(settings(), "settingsList")
            if (flick) {
                const p = control.mapToItem(flick.contentItem, 0, 0)
                flick.contentY = Math.max(0, Math.min(p.y - 40, flick.contentHeight - flick.height))
            }
            waitForRendering(control)
            mouseClick(control)
        }
        function homeButton() {
            router.go("/")
            tryVerify(() => findVisible(app, "syncActionButton") !== null
                      || findVisible(app, "syncActionBusy") !== null, 3000, "no sync button on home")
            return findVisible(app, "syncActionButton")
        }
        // Messages shown after the last mark(): the newest must read `text`.
        property int markedSerial: 0
        function mark() { markedSerial = AppMessages.snackbarSerial }
        function awaitSnackbar(text) {
            tryVerify(() => AppMessages.snackbarSerial !== markedSerial, 10000, "no message; expected " + text)
            tryCompare(AppMessages, "snackbarText", text, 3000)
        }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
            categoryId = TestLibrary.createCategory("Reading")
            TestLibrary.createLink(categoryId, "Qt documentation", "https://doc.qt.io/")
        }

        function test_1_signedOutCardAndHomeButton() {
            openSettings()
            verify(findVisible(settings(), "syncUnavailable") === null, "this build can reach Google")
            compare(statusText(), "Not connected")
            compare(detailText(), "Connect Google Drive to back up and sync your data.")
            verify(inSettings("syncNow") === null)
            verify(inSettings("syncDisconnect") === null)
            verify(inSettings("syncAutomatically") === null)
            const button = homeButton()
            verify(button !== null)
            compare(button.tooltip, "Connect Google Drive")
            // Pressing it while signed out says what to do.
            mark()
            mouseClick(button)
            awaitSnackbar("Connect Google Drive")
            // The dashboard shows no sync card while signed out.
            router.go("/dashboard")
            tryVerify(() => findVisible(app, "dashboardScreen") !== null, 3000)
            verify(findVisible(app, "syncStatusCard") === null)
        }

        function test_2_waitingCanBeCancelled() {
            openSettings()
            press("syncConnect")
            tryVerify(() => TestGoogle.signInPagesOpened() === 1, 5000, "the browser did not open the consent page")
            // Waiting: the connect button spins and is disabled, a way out is offered.
            tryVerify(() => !inSettings("syncConnect").enabled, 3000)
            compare(detailText(), "Waiting for you to finish signing in with Google in your browser…")
            verify(TestGoogle.listenerAnswers(), "the loopback listener is not up while waiting")
            // The keyboard is on the way out, and takes it.
            tryVerify(() => inSettings("syncCancelSignIn") !== null && inSettings("syncCancelSignIn").activeFocus, 3000,
                      "the cancel button did not take the focus")
            mark()
            keyClick(Qt.Key_Space)
            awaitSnackbar("Google Drive wasn't connected.")
            tryVerify(() => inSettings("syncConnect").enabled, 3000)
            tryVerify(() => inSettings("syncConnect").activeFocus, 3000, "the focus did not return to connect")
            compare(statusText(), "Not connected")
            verify(!TestGoogle.listenerAnswers(), "cancelling left the listener open")
            verify(!TestGoogle.hasStoredGrant())
        }

        function test_3_connect() {
            openSettings()
            press("syncConnect")
            tryVerify(() => TestGoogle.signInPagesOpened() === 2, 5000)
            verify(TestGoogle.consent())
            tryVerify(() => TestGoogle.browserStatus() === 200, 10000, "the browser did not see the success page")
            tryCompare(inSettings("syncStatus"), "text", "Connected to Google Drive", 10000)
            compare(detailText(), "Not synced yet")
            verify(TestGoogle.storedGrantIsValid(), "the grant was not kept in the keychain")
            verify(inSettings("syncNow") !== null)
            verify(inSettings("syncDisconnect") !== null)
            // Connecting does not sync.
            compare(TestGoogle.uploads(), 0)
            compare(homeButton().tooltip, "Sync now")
        }

        function test_4_backUpAndLocalChange() {
            openSettings()
            TestGoogle.delayListing(400)
            mark()
            press("syncNow")
            // Busy while Drive answers: the card's bar and a disabled button.
            tryCompare(inSettings("syncStatus"), "text", "Syncing…", 3000)
            verify(!inSettings("syncNow").enabled)
            awaitSnackbar("Backed up to Google Drive")
            TestGoogle.delayListing(0)
            tryCompare(inSettings("syncStatus"), "text", "Connected to Google Drive", 3000)
            verify(detailText().startsWith("Last synced "), detailText())
            compare(TestGoogle.uploads(), 1)
            compare(TestGoogle.remoteLinkTitles(), ["Qt documentation"])

            // A change here goes up with the next sync, into the same file.
            TestLibrary.createLink(categoryId, "Local change", "https://example.org/local")
            mark()
            press("syncNow")
            awaitSnackbar("Backed up to Google Drive")
            compare(TestGoogle.uploads(), 2)
            compare(TestGoogle.remoteFiles(), 1)
            compare(TestGoogle.remoteLinkTitles().sort(), ["Local change", "Qt documentation"])

            // Nothing changed on either side.
            mark()
            press("syncNow")
            awaitSnackbar("Already up to date")
            compare(TestGoogle.uploads(), 2)
        }

        function test_5_dashboardCardAndHomeButtonWhenSynced() {
            router.go("/dashboard")
            tryVerify(() => findVisible(app, "syncStatusCard") !== null, 3000, "no sync card while signed in")
            const title = findVisible(app, "syncStatusTitle")
            verify(title.text.startsWith("Last synced "), title.text)
            verify(findVisible(app, "syncStatusSubtitle") === null)
            compare(findVisible(app, "syncStatusIcon").name, "cloud_done")
            // Its row leads to the settings.
            const row = findVisible(app, "syncStatusRow")
            waitForRendering(row)
            mouseClick(row)
            tryVerify(() => settings() !== null, 3000)

            // The home button runs a sync and reports it in place.
            mark()
            mouseClick(homeButton())
            awaitSnackbar("Already up to date")
        }

        function test_6_failedUpload() {
            TestGoogle.failUploads(500)
            TestLibrary.createLink(categoryId, "Written while Drive fails", "https://example.org/fails")
            openSettings()
            mark()
            press("syncNow")
            awaitSnackbar("Sync failed. Please try again.")
            tryCompare(inSettings("syncStatus"), "text", "Sync failed", 3000)
            verify(inSettings("syncFailedBanner") !== null)
            // Nothing local changed and nothing new reached Drive.
            compare(TestGoogle.remoteLinkTitles().sort(), ["Local change", "Qt documentation"])
            const button = homeButton()
            compare(button.iconName, "sync_problem")
            compare(button.tooltip, "Sync failed. Please try again.")
            router.go("/dashboard")
            tryVerify(() => findVisible(app, "syncStatusTitle") !== null, 3000)
            compare(findVisible(app, "syncStatusTitle").text, "Sync failed")
            verify(findVisible(app, "syncStatusSubtitle").text.startsWith("Last synced "))
            compare(findVisible(app, "syncStatusIcon").name, "sync_problem")

            // Drive recovers: the next sync takes the change up.
            TestGoogle.failUploads(0)
            openSettings()
            mark()
            press("syncNow")
            awaitSnackbar("Backed up to Google Drive")
            tryCompare(inSettings("syncStatus"), "text", "Connected to Google Drive", 3000)
            verify(inSettings("syncFailedBanner") === null)
            verify(TestGoogle.remoteLinkTitles().indexOf("Written while Drive fails") >= 0)
        }

        function test_7_pullRestoresOnTheOpenWindow() {
            compare(Theme.dark, false)
            compare(UiLanguage.language, "en")
            verify(TestGoogle.pushFromAnotherComputer({ "theme_mode": "dark", "language": "ar" }, categoryId,
                                                      "From the other computer", "https://example.org/other"))
            const uploadsBefore = TestGoogle.uploads()
            openSettings()
            const englishTitle = findVisible(app, "syncSection").title
            mark()
            press("syncNow")
            // The outcome's message comes in the language the pull restored.
            tryVerify(() => AppMessages.snackbarSerial !== markedSerial, 10000, "no message after the pull")
            compare(AppMessages.snackbarTone, "success")
            tryVerify(() => TestLibrary.dump().indexOf("From the other computer") >= 0, 10000,
                      "the pulled link is not in the library")
            // The restored theme and language reach the window that is open.
            tryCompare(Theme, "dark", true, 5000)
            tryCompare(UiLanguage, "language", "ar", 5000)
            verify(UiLanguage.rightToLeft)
            compare(TestDesktop.setting("theme_mode"), "dark")
            // The settings screen still shows, now in Arabic.
            tryVerify(() => findVisible(app, "syncSection") !== null
                      && findVisible(app, "syncSection").title !== englishTitle, 5000)
            // A pull uploads nothing.
            compare(TestGoogle.uploads(), uploadsBefore)
        }

        function test_8_noSecretLeftBehind() {
            // Codes and tokens stay in memory and the keychain: not in the
            // library, the backup on Drive or anything logged.
            verify(TestGoogle.secretsIssued() >= 3, "the flows handed out no secrets to look for")
            compare(TestGoogle.placesHoldingSecrets(), [])
        }

        function test_9_disconnect() {
            openSettings()
            press("syncDisconnect")
            tryVerify(() => inSettings("syncDisconnect") === null, 5000)
            tryVerify(() => TestGoogle.revokeCalls() === 1, 5000, "the grant was not revoked")
            verify(!TestGoogle.hasStoredGrant())
            verify(inSettings("syncConnect") !== null)
            verify(inSettings("syncNow") === null)
            router.go("/dashboard")
            tryVerify(() => findVisible(app, "dashboardScreen") !== null, 3000)
            verify(findVisible(app, "syncStatusCard") === null)
        }
    }
}

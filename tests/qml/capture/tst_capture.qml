import QtQuick
import QtQuick.Controls
import QtTest
import Quillbox
import QuillboxTest

// The capture screen as the program shows it: a link arrives from outside
// (a drop or the clipboard), the router brings the screen forward, the page
// is looked up on a local server, a category is proposed or kept, and the
// link is saved once. Also the way out, the quick category sheet and a
// second capture arriving while the first is shown.
Item {
    id: top
    width: 900
    height: 700

    AppRoot {
        id: app
        anchors.fill: parent
    }

    TestCase {
        id: tc
        name: "Capture"
        when: windowShown

        readonly property var router: AppHost.router
        readonly property var pending: CaptureContext.pendingCapture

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
        function screen() { return findByName(app, "captureScreen") }
        function inScreen(name) { return findByName(screen(), name) }
        function dialog(name) {
            const s = screen()
            if (!s)
                return null
            for (let i = 0; i < s.data.length; ++i)
                if (s.data[i] && s.data[i].objectName === name)
                    return s.data[i]
            return null
        }
        // Replaces the field's text: a lookup that found no title may have
        // put the host there already.
        function typeInto(item, text) {
            mouseClick(item)
            keySequence(StandardKey.SelectAll)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }
        function clearField(item) {
            mouseClick(item)
            keySequence(StandardKey.SelectAll)
            keyClick(Qt.Key_Backspace)
        }
        // A capture as a drop makes it: no preferred category.
        function drop(url) {
            pending.setLink(url)
            tryCompare(router, "currentName", "capture", 3000)
            tryVerify(() => screen() !== null && screen().controller.hasUrl, 3000)
        }
        // A capture from a category screen's clipboard quick add.
        function captureInto(categoryId, url) {
            TestLibrary.setClipboardText(url)
            verify(CategoryActions.quickAddFromClipboard(categoryId))
            tryCompare(router, "currentName", "capture", 3000)
            tryVerify(() => screen() !== null && screen().controller.hasUrl, 3000)
        }
        function categoryName() { return inScreen("captureCategoryName").text }
        // The page lookup is over (a host that does not resolve fails at its
        // own pace, and its host then fills the title).
        function lookedUp() { tryCompare(screen().controller, "loading", false, 10000) }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            TestLibrary.clear()
            AppMessages.hideSnackbar()
            pending.clear()
            router.go("/home")
            tryCompare(router, "currentName", "home", 3000)
        }

        function test_captureFromACategoryKeepsThatCategory() {
            const reading = TestLibrary.createCategory("Reading")
            const other = TestLibrary.createCategory("Cooking")
            const address = TestLibrary.serverUrl("/page")
            // The host's category would be proposed first; the capture's own wins.
            TestLibrary.createLink(other, "Earlier", address + "?earlier")
            captureInto(reading, address)
            compare(screen().controller.categoryId, reading)
            tryVerify(() => categoryName() === "Reading", 3000)
            tryCompare(findByName(inScreen("captureTitle"), "captureTitleInput"), "text", "Local Page", 5000)
            TestLibrary.settle(300)
            compare(screen().controller.categoryId, reading)
            // The chips mark the selection.
            tryVerify(() => findByName(inScreen("captureSuggestions"), "suggestionChip0") !== null, 3000)
            const chips = inScreen("captureSuggestions")
            let marked = 0
            for (let i = 0; i < chips.suggestionCount; ++i) {
                const chip = findByName(chips, "suggestionChip" + i)
                if (chip.chosen) {
                    ++marked
                    compare(chip.text, "Reading")
                }
            }
            compare(marked, 1)

            mouseClick(inScreen("captureSave"))
            // Back on the category the capture came from, told where it went.
            tryCompare(router, "location", "/home/category/" + reading, 3000)
            compare(AppMessages.snackbarText, "Saved to Reading")
            const saved = TestLibrary.linksIn(reading)
            compare(saved.length, 1)
            compare(saved[0].url, address)
            compare(saved[0].title, "Local Page")
            compare(saved[0].websiteName, "Local Page")
            verify(saved[0].faviconPath !== undefined)
            compare(saved[0].description, undefined)
        }

        function test_dropSelectsTheFirstSuggestion() {
            TestLibrary.createCategory("Alpha")
            const site = TestLibrary.createCategory("Site")
            const address = TestLibrary.serverUrl("/page")
            TestLibrary.createLink(site, "Earlier", address + "?earlier")
            TestLibrary.settle()
            drop(address)
            tryCompare(screen().controller, "categoryId", site, 3000)
            tryVerify(() => categoryName() === "Site", 3000)
            verify(inScreen("captureSave").enabled)
        }

        function test_withoutSuggestionsSaveWaitsForAChoice() {
            drop("https://nothing-here.example/")
            TestLibrary.settle(300)
            compare(screen().controller.categoryId, "")
            compare(categoryName(), "Choose a category")
            verify(!inScreen("captureSave").enabled)
            // Enter in the title does nothing either.
            typeInto(findByName(inScreen("captureTitle"), "captureTitleInput"), "Mine")
            keyClick(Qt.Key_Return)
            TestLibrary.settle(100)
            compare(router.currentName, "capture")
            mouseClick(inScreen("captureCancel"))
            tryCompare(router, "currentName", "home", 3000)
        }

        function test_typedTitleIsKeptWhenThePageAnswersLate() {
            const reading = TestLibrary.createCategory("Reading")
            captureInto(reading, TestLibrary.serverUrl("/slow-page"))
            verify(screen().controller.loading)
            verify(inScreen("captureLoading").visible)
            const title = findByName(inScreen("captureTitle"), "captureTitleInput")
            tryVerify(() => title.activeFocus, 2000)
            typeInto(title, "My own")
            tryCompare(screen().controller, "loading", false, 5000)
            compare(title.text, "My own")
            compare(screen().controller.title, "My own")
        }

        function test_savingBeforeTheLookupStoresNoPageDetails() {
            const reading = TestLibrary.createCategory("Reading")
            const address = TestLibrary.serverUrl("/slow-page")
            captureInto(reading, address)
            typeInto(findByName(inScreen("captureTitle"), "captureTitleInput"), "Quick")
            keyClick(Qt.Key_Return)
            tryCompare(router, "currentName", "category", 3000)
            // The late answer changes nothing.
            TestLibrary.settle(1200)
            const saved = TestLibrary.linksIn(reading)
            compare(saved.length, 1)
            compare(saved[0].title, "Quick")
            compare(saved[0].websiteName, undefined)
            compare(saved[0].faviconPath, undefined)
        }

        // A page that is not there or a server that cannot be reached gives
        // no title: the host stands in, so Save works without typing.
        function test_anUnansweredPageLeavesTheHostAsTitle_data() {
            return [
                { tag: "404", address: () => TestLibrary.serverUrl("/missing") },
                { tag: "closed port", address: () => TestLibrary.closedPortUrl("/page") },
            ]
        }
        function test_anUnansweredPageLeavesTheHostAsTitle(data) {
            const reading = TestLibrary.createCategory("Reading")
            const address = data.address()
            verify(address !== "")
            captureInto(reading, address)
            tryCompare(screen().controller, "loading", false, 10000)
            const title = findByName(inScreen("captureTitle"), "captureTitleInput")
            compare(title.text, "127.0.0.1")
            compare(screen().controller.title, "127.0.0.1")
            verify(inScreen("captureSave").enabled)
            mouseClick(inScreen("captureSave"))
            tryCompare(router, "location", "/home/category/" + reading, 3000)
            const saved = TestLibrary.linksIn(reading)
            compare(saved.length, 1)
            compare(saved[0].title, "127.0.0.1")
            compare(saved[0].url, address)
            compare(saved[0].websiteName, undefined)
        }

        // A title the user typed or emptied is theirs: a failed lookup that
        // answers later leaves it.
        function test_aTypedTitleOutlivesAFailedLookup() {
            const reading = TestLibrary.createCategory("Reading")
            captureInto(reading, TestLibrary.serverUrl("/slow-missing"))
            const title = findByName(inScreen("captureTitle"), "captureTitleInput")
            tryVerify(() => title.activeFocus, 2000)
            verify(screen().controller.loading)
            typeInto(title, "Mine")
            lookedUp()
            compare(title.text, "Mine")
            // Emptied before the answer: it stays empty.
            router.go("/home")
            tryCompare(router, "currentName", "home", 3000)
            captureInto(reading, TestLibrary.serverUrl("/slow-missing?again"))
            verify(screen().controller.loading)
            const again = findByName(inScreen("captureTitle"), "captureTitleInput")
            tryVerify(() => again.activeFocus, 2000)
            typeInto(again, "x")
            keyClick(Qt.Key_Backspace)
            lookedUp()
            compare(screen().controller.title, "")
        }

        // From home (a drop) the link is saved where the user chose, and the
        // message names that category; home stays.
        // From the browser: the tab's title is shown as given (the page's
        // own title arrives with the lookup and must not replace it), the
        // selection becomes the description, and the browser hears how the
        // screen ended: saved, declined as a duplicate (naming the
        // category), or cancelled by the Cancel button.
        function test_browserCaptureKeepsItsTitleAndAnswers_data() {
            return [
                { tag: "saved", duplicate: false, press: "captureSave", answer: "saved" },
                { tag: "cancelled", duplicate: false, press: "captureCancel", answer: "cancelled" },
                { tag: "duplicate declined", duplicate: true, press: "captureDuplicateCancel", answer: "duplicate:Site" },
            ]
        }
        function test_browserCaptureKeepsItsTitleAndAnswers(data) {
            const site = TestLibrary.createCategory("Site")
            const address = TestLibrary.serverUrl("/page")
            if (data.duplicate)
                TestLibrary.createLink(site, "Earlier", address)
            const before = TestLibrary.browserAnswers().length
            TestLibrary.captureFromBrowser(address, "Tab Title", "picked text")
            tryCompare(router, "currentName", "capture", 3000)
            tryVerify(() => screen() !== null && screen().controller.hasUrl, 3000)
            const title = findByName(inScreen("captureTitle"), "captureTitleInput")
            compare(title.text, "Tab Title")
            tryVerify(() => categoryName() === "Site", 3000)
            lookedUp()
            compare(title.text, "Tab Title")
            if (data.duplicate) {
                tryVerify(() => inScreen("captureDuplicateBanner").visible, 3000)
                mouseClick(inScreen("captureSave"))
                const question = dialog("captureDuplicateDialog")
                tryVerify(() => question.opened, 3000)
                mouseClick(findByName(question.footer, "captureDuplicateCancel"))
                tryCompare(question, "visible", false)
                // Declining leaves the screen open: nothing is answered yet.
                compare(TestLibrary.browserAnswers().length, before)
                mouseClick(inScreen("captureCancel"))
            } else {
                mouseClick(inScreen(data.press))
            }
            tryCompare(router, "currentName", "home", 3000)
            tryCompare(TestLibrary.browserAnswers(), "length", before + 1, 3000)
            compare(TestLibrary.browserAnswers()[before], data.answer)
            const links = TestLibrary.linksIn(site)
            if (data.answer === "saved") {
                compare(links.length, 1)
                compare(links[0].title, "Tab Title")
                compare(links[0].description, "picked text")
            } else {
                compare(links.length, data.duplicate ? 1 : 0)
            }
        }

        function test_savedFromHomeSaysWhere() {
            const site = TestLibrary.createCategory("Site")
            const address = TestLibrary.serverUrl("/page")
            TestLibrary.createLink(site, "Earlier", address + "?earlier")
            drop(address)
            tryVerify(() => categoryName() === "Site", 3000)
            tryCompare(findByName(inScreen("captureTitle"), "captureTitleInput"), "text", "Local Page", 5000)
            mouseClick(inScreen("captureSave"))
            tryCompare(router, "currentName", "home", 3000)
            compare(AppMessages.snackbarText, "Saved to Site")
            compare(AppMessages.snackbarTone, "success")
            compare(TestLibrary.linksIn(site).length, 2)
        }

        // Chosen elsewhere on the way: the message names where it went, and
        // the category the capture came from is shown again.
        function test_savedElsewhereFromACategory() {
            const reading = TestLibrary.createCategory("Reading")
            const other = TestLibrary.createCategory("Cooking")
            captureInto(reading, TestLibrary.serverUrl("/page"))
            screen().controller.selectCategory(other)
            tryVerify(() => categoryName() === "Cooking", 3000)
            tryCompare(findByName(inScreen("captureTitle"), "captureTitleInput"), "text", "Local Page", 5000)
            keySequence("Ctrl+S")
            tryCompare(router, "location", "/home/category/" + reading, 3000)
            compare(AppMessages.snackbarText, "Saved to Cooking")
            compare(TestLibrary.linksIn(other).length, 1)
            compare(TestLibrary.linksIn(reading).length, 0)
        }

        function test_emptyTitleIsRefusedUnderTheField() {
            const reading = TestLibrary.createCategory("Reading")
            captureInto(reading, "https://untitled.example/")
            // The host stands in once the lookup fails; the user empties it.
            tryCompare(screen().controller, "loading", false, 10000)
            clearField(findByName(inScreen("captureTitle"), "captureTitleInput"))
            compare(screen().controller.title, "")
            mouseClick(inScreen("captureSave"))
            compare(findByName(inScreen("captureTitle"), "captureTitleError").text, "Title can't be empty")
            compare(router.currentName, "capture")
            compare(TestLibrary.linksIn(reading).length, 0)
        }

        function test_aCategoryGoneMeanwhileKeepsTheScreen() {
            const reading = TestLibrary.createCategory("Reading")
            captureInto(reading, "https://gone.example/")
            lookedUp()
            typeInto(findByName(inScreen("captureTitle"), "captureTitleInput"), "Kept")
            let trashed = false
            CategoryActions.deleteToTrash(reading, ok => trashed = ok)
            tryVerify(() => trashed, 3000)
            AppMessages.hideSnackbar()
            mouseClick(inScreen("captureSave"))
            tryCompare(AppMessages, "snackbarText", "Target category not found.", 3000)
            compare(router.currentName, "capture")
            verify(!screen().controller.saving)
            compare(findByName(inScreen("captureTitle"), "captureTitleInput").text, "Kept")
        }

        function test_duplicateBannerCancelAndAddAnyway() {
            const reading = TestLibrary.createCategory("Reading")
            const other = TestLibrary.createCategory("Other")
            TestLibrary.createLink(reading, "First", "https://dup.example/page/")
            captureInto(reading, "https://DUP.example/page")
            lookedUp()
            tryVerify(() => inScreen("captureDuplicateBanner").visible, 3000)
            compare(inScreen("captureDuplicateBanner").message,
                    "A link with this URL already exists in this category. Add it anyway?")
            // Another category has no copy: the banner goes; back again, it returns.
            screen().controller.selectCategory(other)
            tryVerify(() => !inScreen("captureDuplicateBanner").visible, 3000)
            screen().controller.selectCategory(reading)
            tryVerify(() => inScreen("captureDuplicateBanner").visible, 3000)

            typeInto(findByName(inScreen("captureTitle"), "captureTitleInput"), "Second")
            mouseClick(inScreen("captureSave"))
            const question = dialog("captureDuplicateDialog")
            tryVerify(() => question.opened, 3000)
            mouseClick(findByName(question.footer, "captureDuplicateCancel"))
            tryCompare(question, "visible", false)
            compare(router.currentName, "capture")
            compare(findByName(inScreen("captureTitle"), "captureTitleInput").text, "Second")
            compare(TestLibrary.linksIn(reading).length, 1)

            mouseClick(inScreen("captureSave"))
            tryVerify(() => question.opened, 3000)
            mouseClick(findByName(question.footer, "captureDuplicateAddAnyway"))
            tryCompare(router, "currentName", "category", 3000)
            compare(TestLibrary.linksIn(reading).length, 2)
        }

        // By keyboard: the question starts on Cancel, so Return answers no;
        // Tab reaches "Add anyway", which Return presses.
        function test_duplicateQuestionByKeyboard() {
            const reading = TestLibrary.createCategory("Reading")
            TestLibrary.createLink(reading, "First", "https://dup.example/page/")
            captureInto(reading, "https://dup.example/page")
            tryVerify(() => inScreen("captureDuplicateBanner").visible, 3000)
            typeInto(findByName(inScreen("captureTitle"), "captureTitleInput"), "Second")
            const save = inScreen("captureSave")
            save.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            const question = dialog("captureDuplicateDialog")
            tryVerify(() => question.opened, 3000)
            const cancel = findByName(question.footer, "captureDuplicateCancel")
            tryVerify(() => cancel.activeFocus, 2000, "the question starts on " + top.Window.activeFocusItem)
            keyClick(Qt.Key_Return)
            tryCompare(question, "visible", false, 3000)
            compare(router.currentName, "capture")
            compare(TestLibrary.linksIn(reading).length, 1)
            tryVerify(() => save.activeFocus, 2000, "the keyboard goes back to Save")

            keyClick(Qt.Key_Return)
            tryVerify(() => question.opened, 3000)
            tryVerify(() => cancel.activeFocus, 2000)
            keyClick(Qt.Key_Tab)
            verify(findByName(question.footer, "captureDuplicateAddAnyway").activeFocus)
            keyClick(Qt.Key_Return)
            tryCompare(router, "currentName", "category", 3000)
            compare(TestLibrary.linksIn(reading).length, 2)
        }

        function test_quickSheetCreatesAndSelects() {
            drop("https://fresh.example/")
            const sheet = dialog("captureQuickSheet")
            mouseClick(inScreen("captureCreateCategory"))
            tryVerify(() => sheet.opened, 3000)
            const name = findByName(sheet.contentItem, "captureQuickNameInput")
            tryVerify(() => name.activeFocus, 2000)
            // A blank name is refused under the field.
            mouseClick(findByName(sheet.contentItem, "captureQuickCreate"))
            compare(findByName(sheet.contentItem, "captureQuickNameError").text, "Name can't be empty")
            verify(sheet.opened)

            typeInto(name, "  Fresh finds ")
            keyClick(Qt.Key_Return)
            tryCompare(sheet, "visible", false, 3000)
            tryVerify(() => categoryName() === "Fresh finds", 3000)
            verify(screen().controller.categoryChosen)
            TestLibrary.settle(200)
            verify(!inScreen("captureDuplicateBanner").visible)
        }

        // The trap this screen once was: every way out leads home, and the
        // capture stops waiting once the screen is drawn.
        function test_theScreenCanAlwaysBeLeft_data() {
            return [
                { tag: "escape", way: "escape" },
                { tag: "cancel button", way: "cancel" },
            ]
        }
        function test_theScreenCanAlwaysBeLeft(data) {
            drop("https://leave.example/")
            tryCompare(pending, "hasPending", false, 3000)
            if (data.way === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(inScreen("captureCancel"))
            tryCompare(router, "currentName", "home", 3000)
            // Other screens open again.
            router.pushNamed("categoryForm", {}, {})
            tryCompare(router, "currentName", "categoryForm", 3000)
            router.go("/home")
        }

        function test_captureRouteWithoutACaptureGoesHome() {
            router.go("/capture")
            tryCompare(router, "currentName", "home", 3000)
        }

        function test_aSecondCaptureWaitsForTheFirst() {
            const reading = TestLibrary.createCategory("Reading")
            captureInto(reading, "https://first.example/")
            tryCompare(pending, "hasPending", false, 3000)
            pending.setLink("https://second.example/")
            TestLibrary.settle(300)
            // The open screen keeps its own link.
            compare(screen().controller.url, "https://first.example/")
            verify(pending.hasPending)
            typeInto(findByName(inScreen("captureTitle"), "captureTitleInput"), "First")
            keyClick(Qt.Key_Return)
            // Saved; the second capture follows on the same screen.
            tryCompare(screen().controller, "url", "https://second.example/", 3000)
            compare(router.currentName, "capture")
            // The first one's title does not carry over.
            verify(findByName(inScreen("captureTitle"), "captureTitleInput").text !== "First")
            tryCompare(pending, "hasPending", false, 3000)
            keyClick(Qt.Key_Escape)
            tryCompare(router, "currentName", "home", 3000)
            const saved = TestLibrary.linksIn(reading)
            compare(saved.length, 1)
            compare(saved[0].url, "https://first.example/")
        }
    }
}

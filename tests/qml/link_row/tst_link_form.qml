import QtQuick
import QtQuick.Controls
import QtTest
import Quillbox
import QuillboxTest

// The link form and the quick edit sheet as the program shows them: opened
// through the router, typed into, saved; the duplicate question; the sheet
// opened from a row.
Item {
    id: top
    width: 900
    height: 700

    AppRoot {
        id: app
        anchors.fill: parent
    }
    LinkTile {
        id: tile
        y: 600
        width: parent.width
        link: tc.rowLink
    }

    TestCase {
        id: tc
        name: "LinkForm"
        when: windowShown

        readonly property var router: AppHost.router
        property string categoryId: ""
        property var rowLink: ({})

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
        function form() { return findByName(app, "linkFormScreen") }
        function field(name) { return findByName(form(), name + "Input") }
        function typeInto(item, text) {
            mouseClick(item)
            keyClick(Qt.Key_End)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }
        function openForm(extra) {
            router.pushNamed("linkForm", {}, extra)
            tryVerify(() => form() !== null, 3000)
            compare(router.currentName, "linkForm")
        }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            TestLibrary.clear()
            AppMessages.hideSnackbar()
            categoryId = TestLibrary.createCategory("Reading")
            router.go("/home")
        }

        function test_newLinkIsCreatedFromTheTypedFields() {
            openForm({ categoryId: categoryId })
            compare(findByName(form(), "pageTitle").text, "New link")
            compare(findByName(form(), "linkFormSave").text, "Create")
            verify(!findByName(form(), "linkFormFavorite").visible)
            // The URL field has the focus on a new link.
            tryVerify(() => field("linkFormUrl").activeFocus, 2000)

            // Empty fields: both errors under their fields, nothing saved.
            mouseClick(findByName(form(), "linkFormSave"))
            compare(findByName(form(), "linkFormTitleError").text, "Title can't be empty")
            compare(findByName(form(), "linkFormUrlError").text, "URL can't be empty")
            verify(findByName(form(), "linkFormUrlError").visible)

            const address = TestLibrary.serverUrl("/slow-page")
            typeInto(field("linkFormUrl"), address)
            // While the page is looked up a spinner sits at the field's end,
            // then the page's icon; the untouched title takes the page title.
            tryVerify(() => findByName(form(), "linkFormFetching").visible, 3000)
            tryCompare(field("linkFormTitle"), "text", "Local Page", 5000)
            verify(!findByName(form(), "linkFormFetching").visible)
            tryVerify(() => findByName(form(), "linkFormFavicon").visible, 3000)
            // The errors stay until the next attempt.
            compare(findByName(form(), "linkFormTitleError").text, "Title can't be empty")

            mouseClick(findByName(form(), "linkFormSave"))
            tryCompare(router, "currentName", "home", 3000)
            const links = TestLibrary.linksIn(categoryId)
            compare(links.length, 1)
            compare(links[0].url, address)
            compare(links[0].title, "Local Page")
            compare(links[0].websiteName, "Local Page")
            verify(links[0].faviconPath !== undefined)
            compare(links[0].description, undefined)
        }

        function test_duplicateDialogCancelKeepsTheFormAddAnywayAdds() {
            const address = TestLibrary.serverUrl("/page")
            TestLibrary.createLink(categoryId, "First", address + "/")
            openForm({ categoryId: categoryId })
            typeInto(field("linkFormUrl"), address)
            typeInto(field("linkFormTitle"), "Second")
            mouseClick(findByName(form(), "linkFormSave"))
            tryVerify(() => findDialog() !== null && findDialog().opened, 3000)

            mouseClick(findByName(findDialog().footer, "duplicateCancel"))
            tryCompare(findDialog(), "visible", false)
            compare(router.currentName, "linkForm")
            verify(!form().controller.saving)
            verify(findByName(form(), "linkFormSave").enabled)
            compare(TestLibrary.linksIn(categoryId).length, 1)
            compare(field("linkFormTitle").text, "Second")

            mouseClick(findByName(form(), "linkFormSave"))
            tryVerify(() => findDialog().opened, 3000)
            mouseClick(findByName(findDialog().footer, "duplicateAddAnyway"))
            tryCompare(router, "currentName", "home", 3000)
            compare(TestLibrary.linksIn(categoryId).length, 2)
        }
        // By keyboard: the question starts on Cancel, so Return answers no
        // and nothing is added; Tab reaches "Add anyway", which Return presses.
        function test_duplicateQuestionByKeyboard() {
            const address = TestLibrary.serverUrl("/page")
            TestLibrary.createLink(categoryId, "First", address + "/")
            openForm({ categoryId: categoryId })
            typeInto(field("linkFormUrl"), address)
            typeInto(field("linkFormTitle"), "Second")
            const save = findByName(form(), "linkFormSave")
            save.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            tryVerify(() => findDialog() !== null && findDialog().opened, 3000)
            const cancel = findByName(findDialog().footer, "duplicateCancel")
            tryVerify(() => cancel.activeFocus, 2000, "the question starts on " + top.Window.activeFocusItem)
            keyClick(Qt.Key_Return)
            tryCompare(findDialog(), "visible", false, 3000)
            compare(router.currentName, "linkForm")
            compare(TestLibrary.linksIn(categoryId).length, 1)
            tryVerify(() => save.activeFocus, 2000, "the keyboard goes back to Save")

            keyClick(Qt.Key_Return)
            tryVerify(() => findDialog().opened, 3000)
            tryVerify(() => cancel.activeFocus, 2000)
            keyClick(Qt.Key_Tab)
            verify(findByName(findDialog().footer, "duplicateAddAnyway").activeFocus)
            keyClick(Qt.Key_Return)
            tryCompare(router, "currentName", "home", 3000)
            compare(TestLibrary.linksIn(categoryId).length, 2)
        }
        function findDialog() {
            const f = form()
            if (!f)
                return null
            for (let i = 0; i < f.data.length; ++i)
                if (f.data[i] && f.data[i].objectName === "duplicateDialog")
                    return f.data[i]
            return null
        }

        function test_editSavesTheFieldsAndTheFavoriteFlag() {
            const id = TestLibrary.createLink(categoryId, "Old title", "https://example.com/x", "Notes")
            openForm({ link: TestLibrary.link(id) })
            compare(findByName(form(), "pageTitle").text, "Edit link")
            compare(findByName(form(), "linkFormSave").text, "Save")
            compare(field("linkFormUrl").text, "https://example.com/x")
            compare(field("linkFormTitle").text, "Old title")
            compare(field("linkFormDescription").text, "Notes")
            // No field takes the focus on edit.
            verify(!field("linkFormUrl").activeFocus)
            verify(!field("linkFormTitle").activeFocus)

            const favorite = findByName(form(), "linkFormFavorite")
            verify(favorite.visible)
            mouseClick(favorite)
            compare(favorite.value, true)
            mouseClick(field("linkFormDescription"))
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            typeInto(field("linkFormTitle"), " more")
            mouseClick(findByName(form(), "linkFormSave"))
            tryCompare(router, "currentName", "home", 3000)
            const saved = TestLibrary.link(id)
            compare(saved.title, "Old title more")
            compare(saved.isFavorite, true)
            // An emptied description stays an empty text on edit.
            compare(saved.description, "")
        }

        function test_quickEditSheetUpdatesAndMoves() {
            const other = TestLibrary.createCategory("Work")
            const id = TestLibrary.createLink(categoryId, "Quick", "https://example.com/q")
            rowLink = TestLibrary.link(id)
            const menuButton = findByName(tile, "linkMenuButton")
            mouseClick(menuButton)
            let menu = null
            for (let i = 0; i < menuButton.data.length; ++i)
                if (menuButton.data[i] && menuButton.data[i].itemAt !== undefined)
                    menu = menuButton.data[i]
            tryCompare(menu, "opened", true)
            waitForRendering(menu.contentItem)
            mouseClick(menu.itemAt(2))

            let sheet = null
            tryVerify(() => {
                sheet = findChild(top.Window.window.contentItem, "linkQuickEditSheet")
                return sheet !== null && sheet.opened
            }, 3000)
            const name = findChild(sheet, "quickEditCategoryName")
            tryCompare(name, "text", "Reading", 3000)
            const title = findChild(sheet, "quickEditTitleInput")
            verify(title.activeFocus)
            compare(title.text, "Quick")

            let asked = null
            const answer = (options, reply) => { asked = options; reply({ topLevel: false, categoryId: other }) }
            CategoryPicker.requested.connect(answer)
            mouseClick(findChild(sheet, "quickEditCategory"))
            CategoryPicker.requested.disconnect(answer)
            compare(asked.blockedIds, [categoryId])
            tryCompare(name, "text", "Work", 3000)
            // The stored category stays blocked after another was chosen.
            CategoryPicker.requested.connect(answer)
            mouseClick(findChild(sheet, "quickEditCategory"))
            CategoryPicker.requested.disconnect(answer)
            compare(asked.blockedIds, [categoryId])

            mouseClick(title)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            mouseClick(findChild(sheet, "quickEditSave"))
            compare(findChild(sheet, "quickEditTitleError").text, "Title can't be empty")
            typeInto(title, "Renamed")
            compare(findChild(sheet, "quickEditTitleError").visible, false)
            mouseClick(findChild(sheet, "quickEditFavorite"))
            mouseClick(findChild(sheet, "quickEditSave"))
            tryVerify(() => TestLibrary.link(id).categoryId === other, 3000)
            const stored = TestLibrary.link(id)
            compare(stored.title, "Renamed")
            compare(stored.isFavorite, true)
            tryVerify(() => findChild(top.Window.window.contentItem, "linkQuickEditSheet") === null, 3000)
        }
    }
}

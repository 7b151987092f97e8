import QtQuick
import QtTest
import Quillbox
import QuillboxTest

// The category suggestion chips over the real library: what they show for a
// captured address, tapping and the keyboard, and nothing at all when there
// is nothing to suggest.
Item {
    id: top
    width: 800
    height: 600

    CategorySuggestionChips {
        id: chips
        width: 500
        property var chosen: []
        onCategorySelected: categoryId => chosen.push(categoryId)
    }

    TestCase {
        name: "SuggestionChips"
        when: windowShown

        property var ids: ({})

        function chipNames() {
            const out = []
            for (let i = 0; i < chips.suggestionCount; ++i)
                out.push(findChild(chips, "suggestionChip" + i).text)
            return out
        }

        // A fresh library for every test.
        function init() {
            TestLibrary.clear()
            chips.url = ""
            for (const name of ["Dev", "Cooking", "Beta", "Alpha"])
                ids[name] = TestLibrary.createCategory(name, "", "#2E7D32", name === "Cooking" ? "restaurant" : "")
            TestLibrary.createLink(ids["Cooking"], "Soup", "https://cooking.example.com/soup")
            TestLibrary.createLink(ids["Cooking"], "Bread", "https://www.cooking.example.com/bread")
            TestLibrary.createLink(ids["Dev"], "Docs", "https://dev.example.org/docs")
            TestLibrary.settle()
        }

        function test_suggestionsFollowTheAddress() {
            chips.url = "https://www.Cooking.example.com/pie"
            tryCompare(chips, "loading", false)
            verify(chips.visible)
            compare(findChild(chips, "suggestionsCaption").text, "Suggested")
            // The website's category first, then the others by name (none
            // has been opened yet).
            compare(chipNames(), ["Cooking", "Alpha", "Beta"])

            chips.url = "https://dev.example.org/other"
            tryCompare(chips, "loading", false)
            compare(chipNames(), ["Dev", "Alpha", "Beta"])
        }

        function test_tapAndKeyboardSelect() {
            chips.url = "https://cooking.example.com/"
            tryCompare(chips, "loading", false)
            compare(chipNames()[0], "Cooking")
            chips.chosen = []
            chips.selectedCategoryId = ""
            const second = findChild(chips, "suggestionChip1")
            // The row is laid out: the second chip follows the first, 8 apart.
            const first = findChild(chips, "suggestionChip0")
            tryVerify(() => second.x > 0)
            compare(second.x, first.x + first.width + 8)
            verify(!second.chosen)
            mouseClick(second)
            compare(chips.chosen, [ids["Alpha"]])

            chips.selectedCategoryId = ids["Alpha"]
            verify(second.chosen)
            compare(second.Accessible.name, "Alpha")
            compare(second.Accessible.checked, true)

            first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            compare(chips.chosen, [ids["Alpha"], ids["Cooking"], ids["Cooking"]])
            // Tab moves on to the next chip.
            keyClick(Qt.Key_Tab)
            verify(second.activeFocus)
        }

        function test_nothingToSuggestShowsNothing() {
            TestLibrary.clear()
            chips.url = "https://nothing.example.net/"
            tryCompare(chips, "loading", false)
            compare(chips.suggestionCount, 0)
            verify(!chips.visible)
        }
    }
}

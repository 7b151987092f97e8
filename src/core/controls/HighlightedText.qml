import QtQuick
import Quillbox

// A text with the runs that match the terms marked: bold, on the primary
// container colour, in the on-primary-container colour. Blank terms show the
// text plainly.
Text {
    id: root
    property string fullText
    property var terms: []
    property var textStyle: Theme.bodyLarge
    readonly property bool highlighting: UiRules.hasTerms(terms)
    readonly property color markBackground: Theme.primaryContainer.a > 0 ? Theme.primaryContainer : Theme.primary
    readonly property color markInk: Theme.primaryContainer.a > 0 ? Theme.textOnPrimaryContainer : Theme.textOnPrimary

    function escapeHtml(s) {
        return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
    }
    function markup() {
        const parts = UiRules.findMatches(fullText, terms)
        let out = ""
        for (let i = 0; i < parts.length; ++i) {
            const t = escapeHtml(parts[i].text)
            out += parts[i].matched
                ? "<span style=\"font-weight:700; background-color:" + markBackground + "; color:" + markInk + "\">" + t + "</span>"
                : t
        }
        return out
    }

    text: highlighting ? markup() : fullText
    textFormat: highlighting ? Text.RichText : Text.PlainText
    color: Theme.textOnSurface
    font.family: Theme.fontFamily
    font.pixelSize: textStyle.size
    font.weight: textStyle.weight
    elide: Text.ElideRight
    wrapMode: Text.Wrap
    maximumLineCount: 1
    horizontalAlignment: Text.AlignLeft
    Accessible.name: fullText
}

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
    // A change of format between two joining Arabic letters would break the
    // word's joined forms; a zero-width joiner on both sides keeps them.
    function joins(c) {
        return c !== undefined && /[\u0620-\u064A\u066E-\u06D3\u06FA-\u06FC\u0640]/.test(c)
    }
    function markup() {
        const parts = UiRules.findMatches(fullText, terms)
        let out = ""
        for (let i = 0; i < parts.length; ++i) {
            let raw = parts[i].text
            if (i + 1 < parts.length && joins(raw[raw.length - 1]) && joins(parts[i + 1].text[0]))
                raw = raw + "\u200D"
            if (i > 0 && joins(parts[i - 1].text[parts[i - 1].text.length - 1]) && joins(raw[0]))
                raw = "\u200D" + raw
            const t = escapeHtml(raw)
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
    maximumLineCount: 1
    // Rich text cannot elide: one-line highlighted text is clipped instead.
    elide: Text.ElideRight
    wrapMode: maximumLineCount > 1 ? Text.Wrap : Text.NoWrap
    clip: highlighting && maximumLineCount === 1
    horizontalAlignment: Text.AlignLeft
    Accessible.name: fullText
}

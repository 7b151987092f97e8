import QtQuick
import Quillbox

// Text in one of the theme's type styles.
Text {
    property var textStyle: Theme.bodyMedium
    color: Theme.textOnSurface
    font.family: Theme.fontFamily
    font.pixelSize: textStyle.size
    font.weight: textStyle.weight
    font.letterSpacing: textStyle.letterSpacing
    lineHeightMode: Text.FixedHeight
    lineHeight: textStyle.lineHeight
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    // Aligned to the reading direction's start in both languages.
    horizontalAlignment: Text.AlignLeft
}

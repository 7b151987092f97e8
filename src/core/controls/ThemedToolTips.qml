import QtQuick
import QtQuick.Controls
import Quillbox

// Every attached tooltip of the window shares one ToolTip; this gives it the
// theme's plain-tooltip look (inverse surface, light on dark in the light
// theme and dark on light in the dark one) and the app's text face, in
// place of the style's fixed white box.
Item {
    id: root
    readonly property var tip: root.ToolTip.toolTip
    Binding { target: root.tip; property: "palette.toolTipBase"; value: Theme.inverseSurface }
    Binding { target: root.tip; property: "palette.toolTipText"; value: Theme.inverseTextOnSurface }
    // The style draws its border in the palette's dark colour.
    Binding { target: root.tip; property: "palette.dark"; value: Theme.inverseSurface }
    Binding { target: root.tip; property: "font.family"; value: Theme.fontFamily }
}

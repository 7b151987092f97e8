import QtQuick
import QtQuick.Window
import Quillbox

// Applies the content column's side padding to a screen's content: at most
// 720 (880 in expanded layout) wide and centred. The layout class comes from
// the window width, the padding from the space this column gets.
Item {
    id: root
    default property alias content: inner.data
    readonly property bool expanded: Theme.isExpandedLayout(Window.width > 0 ? Window.width : width)
    property real insetLeft: 0
    property real insetRight: 0
    readonly property real sidePadding: UiRules.sidePadding(width, expanded, insetLeft, insetRight)
    readonly property real dividerInset: UiRules.dividerInset(expanded, false)
    readonly property real contentWidth: inner.width
    implicitHeight: inner.childrenRect.height

    Item {
        id: inner
        x: root.sidePadding
        width: Math.max(0, root.width - 2 * root.sidePadding)
        height: root.height
    }
}

import QtQuick
import QtQuick.Window
import Quillbox

// One row drawn as a piece of a group, for long lists built row by row:
// rounded top corners at "first"/"only", bottom corners at "last"/"only",
// and a divider above "middle"/"last" rows, indented by the divider inset.
Item {
    id: root
    property string position: "only"
    default property alias content: holder.data
    property bool expanded: Theme.isExpandedLayout(Window.width)
    readonly property bool inCard: {
        for (let p = root.parent; p; p = p.parent)
            if (p.isInCardScope === true)
                return true
        return false
    }
    property real dividerInset: UiRules.dividerInset(expanded, inCard)
    readonly property bool roundTop: position === "first" || position === "only"
    readonly property bool roundBottom: position === "last" || position === "only"
    implicitHeight: holder.childrenRect.height
    implicitWidth: holder.childrenRect.width

    // A rounded rectangle with only some corners rounded: the unrounded side
    // is squared off by a plain rectangle over it.
    Rectangle {
        anchors.fill: parent
        radius: (root.roundTop || root.roundBottom) ? 20 : 0
        color: Theme.groupedContainer
        Rectangle {
            visible: !root.roundTop && parent.radius > 0
            width: parent.width; height: parent.radius
            color: parent.color
        }
        Rectangle {
            visible: !root.roundBottom && parent.radius > 0
            width: parent.width; height: parent.radius
            anchors.bottom: parent.bottom
            color: parent.color
        }
    }
    Item {
        id: holder
        anchors.fill: parent
    }
    Rectangle {
        objectName: "rowDivider"
        visible: root.position === "middle" || root.position === "last"
        x: LayoutMirroring.enabled ? 0 : root.dividerInset
        width: root.width - root.dividerInset
        height: 1
        color: Theme.surfaceContainerHighest
    }
}

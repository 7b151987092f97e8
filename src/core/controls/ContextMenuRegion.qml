import QtQuick
import Quillbox

// A right click anywhere on the content opens a menu at the pointer with the
// items `itemsBuilder()` returns at that moment; an empty list opens nothing.
Item {
    id: root
    default property alias content: holder.data
    property var itemsBuilder: function() { return [] }
    property bool enabled: true
    signal selected(var item)
    implicitHeight: holder.childrenRect.height
    implicitWidth: holder.childrenRect.width

    Item { id: holder; anchors.fill: parent }
    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: root.enabled
        onTapped: (eventPoint) => {
            const items = root.itemsBuilder()
            if (!items || items.length === 0)
                return
            menu.items = items
            menu.popup(root, eventPoint.position.x, eventPoint.position.y)
        }
    }
    AppMenu {
        id: menu
        onChosen: item => root.selected(item)
    }
}

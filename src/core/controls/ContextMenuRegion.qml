import QtQuick
import Quillbox

// A right click anywhere on the content opens a menu at the pointer with the
// items `itemsBuilder()` returns at that moment; an empty list opens nothing.
// The row that holds the focus opens the same menu from the keyboard (the
// Menu key or Shift+F10) through `handleKey`, under the row's start corner.
Item {
    id: root
    default property alias content: holder.data
    property var itemsBuilder: function() { return [] }
    property bool enabled: true
    signal selected(var item)
    implicitHeight: holder.childrenRect.height
    implicitWidth: holder.childrenRect.width

    Item { id: holder; anchors.fill: parent }

    function openAt(x, y) {
        const items = root.itemsBuilder()
        if (!items || items.length === 0)
            return false
        menu.items = items
        menu.popup(root, x, y)
        return true
    }
    // For the focused row's Keys.onPressed: true when the key opened the menu.
    function handleKey(event) {
        const mods = event.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)
        const menuKey = (event.key === Qt.Key_Menu && mods === 0)
                        || (event.key === Qt.Key_F10 && mods === Qt.ShiftModifier)
        if (!menuKey || !root.enabled)
            return false
        // The menu opens at the start side of the row, below its middle.
        const x = root.LayoutMirroring.enabled || UiLanguage.rightToLeft ? root.width - 16 : 16
        root.openAt(x, root.height / 2)
        event.accepted = true
        return true
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: root.enabled
        onTapped: (eventPoint) => {
            root.openAt(eventPoint.position.x, eventPoint.position.y)
        }
    }
    AppMenu {
        id: menu
        objectName: "contextMenu"
        onChosen: item => root.selected(item)
    }
}

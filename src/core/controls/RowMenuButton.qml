import QtQuick
import Quillbox

// The 40-by-40 row button with a three-dots icon that opens a menu of the
// items; choosing one calls `selected` with it.
RowIconButton {
    id: root
    property var menuItems: []
    signal selected(var item)
    iconName: "more_vert"
    onClicked: menu.popup(root, 0, root.height)
    AppMenu {
        id: menu
        items: root.menuItems
        onChosen: item => root.selected(item)
    }
}

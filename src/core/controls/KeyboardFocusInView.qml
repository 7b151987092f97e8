import QtQuick
import QtQuick.Window

// Keeps the control that the keyboard (Tab, Shift+Tab) reached inside
// `flickable` in sight, scrolling it by as little as needed. Pointer focus
// never scrolls: a press that scrolled would let its release land on
// another control.
Item {
    id: root
    property Flickable flickable
    property real margin: 8

    function ensureVisible(item) {
        if (!flickable || !item)
            return
        let inside = false
        for (let p = item; p; p = p.parent) {
            if (p === flickable.contentItem) {
                inside = true
                break
            }
        }
        if (!inside)
            return
        const top = item.mapToItem(flickable.contentItem, 0, 0).y
        if (top < flickable.contentY + margin)
            flickable.contentY = Math.max(flickable.originY, top - margin)
        else if (top + item.height > flickable.contentY + flickable.height - margin)
            flickable.contentY = Math.min(top + item.height - flickable.height + margin,
                                          flickable.originY + Math.max(0, flickable.contentHeight - flickable.height))
    }

    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            if (!root.visible)
                return
            const item = root.Window.activeFocusItem
            if (item && (item.focusReason === Qt.TabFocusReason || item.focusReason === Qt.BacktabFocusReason))
                root.ensureVisible(item)
        }
    }
}

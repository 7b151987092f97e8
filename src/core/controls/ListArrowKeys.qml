import QtQuick

// Arrow keys among the rows or cards of a list. Up and Down move one row
// (one line of `columns` cards in a grid); Left and Right move one card in
// the reading direction, so they swap sides in a mirrored layout. The focus
// goes along the tab order to the next item whose `keyboardListRole` is
// `role`, passing over the buttons inside the rows, and stops at the list's
// ends instead of wrapping round the window.
QtObject {
    id: keys
    property Item item
    property string role
    property int columns: 1

    // For the row's Keys.onPressed: true when the key moved the focus.
    function handleKey(event) {
        if (!item || event.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return false
        const rtl = item.LayoutMirroring.enabled
        let steps = 0
        switch (event.key) {
        case Qt.Key_Down: steps = columns; break
        case Qt.Key_Up: steps = -columns; break
        case Qt.Key_Right: steps = columns > 1 ? (rtl ? -1 : 1) : 0; break
        case Qt.Key_Left: steps = columns > 1 ? (rtl ? 1 : -1) : 0; break
        }
        if (steps === 0)
            return false
        event.accepted = true
        move(steps)
        return true
    }

    function move(steps) {
        const forward = steps > 0
        let remaining = Math.abs(steps)
        let at = item
        let target = null
        for (let guard = 0; guard < 1000 && remaining > 0; ++guard) {
            const next = at.nextItemInFocusChain(forward)
            if (!next || next === item)
                return false
            if (next.keyboardListRole === role) {
                target = next
                --remaining
            }
            at = next
        }
        if (!target || remaining > 0)
            return false
        // The chain wraps round the window: a row found before the start in
        // reading order (or after it, going back) is past the list's end.
        const from = item.mapToItem(null, 0, 0)
        const to = target.mapToItem(null, 0, 0)
        const rtl = item.LayoutMirroring.enabled
        const sameLine = Math.abs(to.y - from.y) <= 1
        const after = to.y > from.y + 1 || (sameLine && (rtl ? to.x < from.x : to.x > from.x))
        if (after !== forward)
            return false
        target.forceActiveFocus(Qt.TabFocusReason)
        return true
    }
}

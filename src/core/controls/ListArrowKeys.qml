import QtQuick

// Arrow keys among the rows or cards of a list. Up and Down move one row
// (one line of `columns` cards in a grid); Left and Right move one card in
// the reading direction, so they swap sides in a mirrored layout. Page Up
// and Page Down move by a screenful, Home and End to the first and last.
//
// A row that is a delegate of a vertical ListView moves by the view's
// index: the view makes the target row when it is off screen, and the row
// is scrolled fully into sight (below a header laid over the view's top
// margin). The view stays one stop for Tab: only its keyboard row (the one
// that had the focus last, kept in the view's `keyboardRow` when it has
// one, else the first row on screen) takes the focus on Tab, so Tab enters
// the list once and leaves it once.
//
// Elsewhere (cards laid out in a grid or column) the focus goes along the
// tab order to the next item whose `keyboardListRole` is `role`, passing
// over the buttons inside the rows, and stops at the list's ends instead of
// wrapping round the window. From the last card Down goes on to the list's
// rows, from its first row Up comes back to the cards.
//
// With Shift the move extends a selection: the row reached is asked to
// `extendSelectionFrom(linkId)` of the row the move started at.
QtObject {
    id: keys
    property Item item
    property string role
    property int columns: 1
    // The vertical ListView whose delegate holds `item`, if any.
    property Item view: null
    property Item delegate: null

    // Whether `item` takes the focus on Tab.
    readonly property bool tabStop: {
        if (!view || !delegate || item.activeFocus)
            return true
        // Re-read as the view scrolls, fills or changes its keyboard row.
        view.contentY
        view.count
        view.height
        view.keyboardRow
        return ListKeys.keyboardDelegate(view, role) === delegate
    }

    Component.onCompleted: {
        locate()
        // The view may set the delegate's parent after the row is complete.
        Qt.callLater(keys.locate)
    }
    readonly property Connections parentWatch: Connections {
        target: keys.item
        function onParentChanged() { keys.locate() }
    }

    function locate() {
        let found = null
        let row = null
        for (let p = item; p && p.parent; p = p.parent) {
            const v = p.parent.parent
            if (v && p.parent === v.contentItem && typeof v.positionViewAtIndex === "function"
                    && typeof v.orientation === "number" && v.orientation === ListView.Vertical) {
                if (p !== v.headerItem && p !== v.footerItem) {
                    found = v
                    row = p
                }
                break
            }
        }
        view = found
        delegate = row
    }

    // Remembers the row as the view's keyboard row (the row calls this when
    // it gets the focus).
    function noteFocused() {
        if (!view || !delegate)
            return
        const i = ListKeys.indexOfDelegate(view, delegate)
        if (i >= 0 && typeof view.keyboardRow === "number")
            view.keyboardRow = i
    }

    // Moves in the view by index; false when there is no row that way. The
    // move may destroy this row: what it needs is read first, and the rest
    // runs in ListKeys and on the row reached.
    function moveInView(key, shift) {
        const v = view
        const at = ListKeys.indexOfDelegate(v, delegate)
        if (at < 0)
            return false
        const from = item
        const fromId = item.linkId
        const found = ListKeys.target(v, at, key, ListKeys.pageRows(v, delegate.height), role)
        if (!found) {
            // Already at this end: keep the row in sight.
            if (from && from.parent)
                ListKeys.reveal(v, delegate)
            return false
        }
        found.forceActiveFocus(Qt.TabFocusReason)
        if (shift && typeof found.extendSelectionFrom === "function")
            found.extendSelectionFrom(fromId)
        return true
    }

    // Before the row's item is taken out of the list (Delete): the row
    // below it, or the one above when it is the last, takes the focus, so
    // the keyboard stays in the list and Delete again takes the next one.
    function passFocusOn() {
        if (item && !view)
            locate()
        if (!view || !delegate)
            return false
        const at = ListKeys.indexOfDelegate(view, delegate)
        if (at < 0)
            return false
        const next = ListKeys.target(view, at, Qt.Key_Down, 1, role) || ListKeys.target(view, at, Qt.Key_Up, 1, role)
        if (!next)
            return false
        next.forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    // For the row's Keys.onPressed: true when the key was taken.
    function handleKey(event) {
        if (item && !view)
            locate()
        if (!item || event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return false
        const shift = (event.modifiers & Qt.ShiftModifier) !== 0
        if (view && delegate) {
            switch (event.key) {
            case Qt.Key_Down: case Qt.Key_Up: case Qt.Key_PageDown: case Qt.Key_PageUp:
            case Qt.Key_Home: case Qt.Key_End:
                event.accepted = true
                if (!moveInView(event.key, shift) && !shift) {
                    // Up from the first row goes on to what is above the rows
                    // in the list (the cards), Down from the last the same way.
                    if (event.key === Qt.Key_Up)
                        move(-1, true)
                    else if (event.key === Qt.Key_Down)
                        move(1, true)
                }
                return true
            }
            return false
        }
        if (shift)
            return false
        const rtl = item.LayoutMirroring.enabled
        let steps = 0
        let anyRole = false
        switch (event.key) {
        case Qt.Key_Down: steps = columns; anyRole = true; break
        case Qt.Key_Up: steps = -columns; anyRole = true; break
        case Qt.Key_Right: steps = columns > 1 ? (rtl ? -1 : 1) : 0; break
        case Qt.Key_Left: steps = columns > 1 ? (rtl ? 1 : -1) : 0; break
        case Qt.Key_End: steps = 100000; break
        case Qt.Key_Home: steps = -100000; break
        case Qt.Key_PageDown: steps = 4 * columns; break
        case Qt.Key_PageUp: steps = -4 * columns; break
        }
        if (steps === 0)
            return false
        event.accepted = true
        if (!move(steps, false, Math.abs(steps) > columns) && anyRole) {
            // Past the last card (or before the first): the rows after the
            // cards (before them), one line of cards at a time.
            move(steps > 0 ? 1 : -1, true)
        }
        return true
    }

    // Along the tab order. `anyRole`: any list item counts (from cards to
    // rows and back); `farthest`: stop at the last item found rather than
    // failing when fewer are left.
    function move(steps, anyRole, farthest) {
        const forward = steps > 0
        let remaining = Math.abs(steps)
        let at = item
        let target = null
        for (let guard = 0; guard < 1000 && remaining > 0; ++guard) {
            const next = at.nextItemInFocusChain(forward)
            if (!next || next === item)
                break
            if (anyRole ? (next.keyboardListRole || "") !== "" : next.keyboardListRole === role) {
                // The chain wraps round the window: a row found before the
                // start in reading order (or after it, going back) is past
                // the list's end.
                if (!inReadingOrder(next, forward))
                    break
                target = next
                --remaining
            }
            at = next
        }
        if (!target || (remaining > 0 && !farthest))
            return false
        target.forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    function inReadingOrder(target, forward) {
        const from = item.mapToItem(null, 0, 0)
        const to = target.mapToItem(null, 0, 0)
        const rtl = item.LayoutMirroring.enabled
        const sameLine = Math.abs(to.y - from.y) <= 1
        const after = to.y > from.y + 1 || (sameLine && (rtl ? to.x < from.x : to.x > from.x))
        return after === forward
    }
}

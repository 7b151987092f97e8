pragma Singleton
import QtQuick

// The moves of ListArrowKeys inside a ListView. They live here rather than
// in the row that starts them: a long move (End, Home, Page Down) scrolls
// the row that asked for it out of the view, which destroys it while the
// move goes on.
QtObject {
    // The first item with `role` inside `d` (a delegate), or null.
    function rowIn(d, role) {
        if (!d)
            return null
        if (d.keyboardListRole === role)
            return d
        const kids = d.children
        for (let i = 0; i < kids.length; ++i) {
            const r = rowIn(kids[i], role)
            if (r)
                return r
        }
        return null
    }

    // The row with `role` ("link") that holds `focusItem` (the window's
    // active focus item: the row itself or one of its buttons), or null.
    // Shortcuts that act on "the focused row" (Delete, F2) read it here;
    // its `link` is the row's link.
    function focusedRow(focusItem, role) {
        for (let p = focusItem; p; p = p.parent) {
            if (p.keyboardListRole === role)
                return p
        }
        return null
    }

    function indexOfDelegate(view, d) {
        return view && d ? view.indexAt(d.x + d.width / 2, d.y + Math.max(0, d.height / 2)) : -1
    }

    // The visible part of the content, below what is laid over its top.
    function visibleTop(view) { return view.contentY + Math.max(0, view.topMargin) }
    function visibleBottom(view) { return view.contentY + view.height - Math.max(0, view.bottomMargin) }

    // The delegate whose row takes the focus on Tab: the view's keyboard
    // row, else the first row at least half on screen, else the first made.
    function keyboardDelegate(view, role) {
        if (typeof view.keyboardRow === "number" && view.keyboardRow >= 0 && view.keyboardRow < view.count) {
            const d = view.itemAtIndex(view.keyboardRow)
            if (d && rowIn(d, role))
                return d
        }
        const kids = view.contentItem.children
        const top = visibleTop(view)
        const bottom = visibleBottom(view)
        let best = null
        let first = null
        for (let i = 0; i < kids.length; ++i) {
            const d = kids[i]
            if (d === view.headerItem || d === view.footerItem || !d.visible || !rowIn(d, role))
                continue
            if (!first || d.y < first.y)
                first = d
            const middle = d.y + d.height / 2
            if (middle >= top && middle <= bottom && (!best || d.y < best.y))
                best = d
        }
        return best || first
    }

    // Scrolls the view by as little as needed for `d` to be seen whole.
    function reveal(view, d) {
        const top = d.y
        const bottom = d.y + d.height
        const minY = view.originY - Math.max(0, view.topMargin)
        const maxY = Math.max(minY, view.originY + view.contentHeight + Math.max(0, view.bottomMargin) - view.height)
        let y = view.contentY
        if (top < visibleTop(view))
            y = top - Math.max(0, view.topMargin)
        else if (bottom > visibleBottom(view))
            y = bottom - view.height + Math.max(0, view.bottomMargin)
        view.contentY = Math.max(minY, Math.min(maxY, y))
    }

    // The row at `index`, made and scrolled into sight; null for a row
    // without one (a group header).
    function rowAt(view, index, role) {
        view.positionViewAtIndex(index, ListView.Contain)
        view.forceLayout()
        const d = view.itemAtIndex(index)
        const r = rowIn(d, role)
        if (r)
            reveal(view, d)
        return r
    }

    // Rows in a screenful, less one kept in sight from before.
    function pageRows(view, rowHeight) {
        return Math.max(1, Math.floor((visibleBottom(view) - visibleTop(view)) / Math.max(1, rowHeight)) - 1)
    }

    // The row a move key reaches from the row at `at`, made and in sight;
    // null when there is none that way. Rows without one of ours (group
    // headers) are stepped over on the way of the move; a page move that
    // finds none there takes the farthest row short of it. Never back past
    // the start.
    function target(view, at, key, page, role) {
        const last = view.count - 1
        const candidates = []
        const add = i => candidates.push(i)
        switch (key) {
        case Qt.Key_Home:
            for (let i = 0; i < at && candidates.length < 64; ++i) add(i)
            break
        case Qt.Key_End:
            for (let i = last; i > at && candidates.length < 64; --i) add(i)
            break
        case Qt.Key_Down:
            for (let i = at + 1; i <= last && candidates.length < 64; ++i) add(i)
            break
        case Qt.Key_Up:
            for (let i = at - 1; i >= 0 && candidates.length < 64; --i) add(i)
            break
        case Qt.Key_PageDown: {
            const to = Math.min(last, at + page)
            for (let i = to; i <= last && candidates.length < 64; ++i) add(i)
            for (let i = to - 1; i > at && candidates.length < 128; --i) add(i)
            break
        }
        case Qt.Key_PageUp: {
            const to = Math.max(0, at - page)
            for (let i = to; i >= 0 && candidates.length < 64; --i) add(i)
            for (let i = to + 1; i < at && candidates.length < 128; ++i) add(i)
            break
        }
        }
        for (let k = 0; k < candidates.length; ++k) {
            const r = rowAt(view, candidates[k], role)
            if (r)
                return r
        }
        return null
    }
}

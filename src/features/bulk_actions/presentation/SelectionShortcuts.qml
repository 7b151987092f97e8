import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillbox

// Wraps a whole screen and gives its selection the desktop keys: Ctrl+A
// selects all (when the screen names what "all" is), Delete deletes what is
// selected, Escape ends the selection. Held keys repeat. None of them acts
// while the keyboard is in a text field, which keeps its own Ctrl+A and
// Delete. The wrapper takes the keyboard focus when its screen shows.
//
// scopeKey: the selection's scope
// selectableIds: what Ctrl+A selects
// selectAllKind: "link", "category", or "" (no Ctrl+A)
// screen: the screen the actions' results belong to
FocusScope {
    id: root
    default property alias content: holder.data
    property string scopeKey
    property var selectableIds: []
    property string selectAllKind: ""
    property Item screen: null
    readonly property SelectionController selection: BulkActions.ready ? BulkActions.selection(scopeKey) : null
    // The screen's bulk-action flows, for its rows and its selection bar.
    readonly property BulkActionFlows flows: BulkActionFlows { screen: root.screen }

    objectName: "selectionShortcuts"
    focus: true

    Item { id: holder; anchors.fill: parent }

    // The focused item, or one it lies in, takes text.
    function inTextField() {
        let item = root.Window.activeFocusItem
        while (item) {
            if (item.cursorPosition !== undefined && item.readOnly !== undefined && item.selectByMouse !== undefined)
                return true
            item = item.parent
        }
        return false
    }

    Keys.onPressed: event => {
        if (!selection || inTextField())
            return
        const mods = event.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)
        if (event.key === Qt.Key_A && mods === Qt.ControlModifier) {
            if (root.selectAllKind === "" || !root.selectableIds || root.selectableIds.length === 0)
                return
            if (root.selectAllKind === "link")
                selection.selectAllLinks(root.selectableIds)
            else
                selection.selectAllCategories(root.selectableIds)
            event.accepted = true
        } else if (event.key === Qt.Key_Delete && mods === 0 && selection.active) {
            // A held key repeats; the confirmation it opens takes the keys
            // from then on.
            root.flows.remove(root.scopeKey)
            event.accepted = true
        } else if (event.key === Qt.Key_Escape && mods === 0 && selection.active) {
            selection.clear()
            event.accepted = true
        }
    }

    // Opened, or back to this screen: the keys work at once, without a
    // click first. Checked once the screen is in place in its stack.
    function takeFocus() {
        if (root.visible && !inTextField() && !inPopup())
            root.forceActiveFocus()
    }
    // A dialog or menu open over the screen keeps the keyboard: its Cancel
    // must not lose the focus to the screen behind it.
    function inPopup() {
        const overlay = root.Overlay.overlay
        for (let item = root.Window.activeFocusItem; item; item = item.parent) {
            if (item === overlay)
                return true
        }
        return false
    }
    // A timer rather than Qt.callLater: it dies with the screen, so it never
    // fires into a screen already closed.
    Timer {
        id: focusLater
        interval: 0
        onTriggered: root.takeFocus()
    }
    onVisibleChanged: if (visible) focusLater.restart()
    Component.onCompleted: focusLater.restart()
}

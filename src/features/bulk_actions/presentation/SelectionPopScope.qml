import QtQuick
import Quillbox

// Wraps a screen's content so that Back ends an active selection first: the
// Back key, Alt+Left and the mouse's back button clear the selection and
// stay; with nothing selected they leave the screen (when there is a screen
// to go back to).
//
// A focus scope holding the focus inside the screen's SelectionShortcuts, so
// keys pass here first and then on to the shortcuts.
//
// scopeKey: the selection's scope
FocusScope {
    id: root
    focus: true
    default property alias content: holder.data
    property string scopeKey
    readonly property SelectionController selection: BulkActions.ready ? BulkActions.selection(scopeKey) : null

    objectName: "selectionPopScope"

    Item { id: holder; anchors.fill: parent }

    // Answers a Back attempt; true when it was used up by the selection.
    function back() {
        if (selection && selection.active) {
            selection.clear()
            return true
        }
        if (Navigation.canPop())
            Navigation.pop()
        return false
    }

    Keys.onPressed: event => {
        const mods = event.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)
        if (event.key === Qt.Key_Back || (event.key === Qt.Key_Left && mods === Qt.AltModifier)) {
            root.back()
            event.accepted = true
        }
    }

    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: root.back()
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// Draws the window's snackbar (AppMessages) at the bottom of the window.
Item {
    id: host
    anchors.fill: parent
    z: 1000

    // The last item outside the snackbar that had the keyboard.
    property Item returnFocus: null
    Connections {
        target: host.Window.window
        function onActiveFocusItemChanged() {
            const item = host.Window.activeFocusItem
            if (item && !host.holds(item))
                host.returnFocus = item
        }
    }
    function holds(item) {
        for (let p = item; p; p = p.parent) {
            if (p === bar)
                return true
        }
        return false
    }
    function restoreFocus() {
        if (returnFocus && returnFocus.visible && returnFocus.enabled)
            returnFocus.forceActiveFocus(Qt.TabFocusReason)
    }

    // Ctrl+Z runs the message's Undo while it shows. A text field with the
    // keyboard keeps Ctrl+Z for its own text; a modal dialog blocks it.
    Shortcut {
        objectName: "snackbarUndoShortcut"
        sequence: Keymap.undo
        enabled: AppMessages.snackbarUndoable
        onActivated: AppMessages.undoFromKeyboard()
    }

    Rectangle {
        id: bar
        objectName: "snackbar"
        readonly property string tone: AppMessages.snackbarTone
        readonly property color ink: tone === "success" ? Theme.textOnSuccessContainer
            : tone === "warning" ? Theme.textOnWarningContainer : Theme.textOnSurface
        visible: AppMessages.snackbarVisible
        width: Math.min(host.width - 24, 560)
        height: Math.max(48, row.implicitHeight + 16)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        radius: 8
        color: tone === "success" ? Theme.successContainer
            : tone === "warning" ? Theme.warningContainer : Theme.surfaceContainerHighest
        border.width: 1
        border.color: Theme.outlineVariant
        Accessible.role: Accessible.AlertMessage
        Accessible.name: AppMessages.snackbarText

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 12
            Icon {
                visible: bar.tone !== "neutral"
                name: bar.tone === "success" ? "check_circle" : "warning_amber"
                size: 20
                color: bar.tone === "warning" ? Theme.warning : bar.ink
                Layout.alignment: Qt.AlignVCenter
            }
            AppText {
                objectName: "snackbarText"
                text: AppMessages.snackbarText
                textStyle: Theme.bodyMedium
                color: bar.ink
                maximumLineCount: 3
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
            }
            AppTextButton {
                id: actionButton
                objectName: "snackbarAction"
                visible: AppMessages.snackbarActionLabel !== ""
                text: AppMessages.snackbarActionLabel
                ink: Theme.primary
                // A click leaves the keyboard where it was (on the screen,
                // whose keys keep working); Tab still reaches the button.
                focusPolicy: Qt.TabFocus
                ToolTip.visible: hovered && AppMessages.snackbarUndoable
                ToolTip.text: Keymap.withShortcut(text, Keymap.undo)
                ToolTip.delay: 500
                onClicked: {
                    const hadFocus = activeFocus
                    AppMessages.triggerSnackbarAction()
                    // The snackbar closes with its action: the keyboard goes
                    // back to the screen rather than to nowhere.
                    if (hadFocus)
                        host.restoreFocus()
                }
                Layout.alignment: Qt.AlignVCenter
            }
        }
        // Each new message enters afresh.
        Connections {
            target: AppMessages
            function onSnackbarSerialChanged() { enter.restart() }
        }
        NumberAnimation on opacity { id: enter; from: 0; to: 1; duration: Theme.shortDuration }
    }
}

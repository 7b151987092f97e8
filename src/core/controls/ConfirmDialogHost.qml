import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// Shows the confirmation dialogs that screens ask AppMessages for. "Cancel"
// answers no, the confirm button yes; Escape or a click outside answers no.
Item {
    id: host
    objectName: "confirmDialogHost"
    anchors.fill: parent
    // The dialog itself (tests answer it with its buttons).
    readonly property alias dialog: dialog

    property int requestId: 0
    // Where the keyboard was when the dialog opened; it goes back there.
    property Item returnFocus: null

    Connections {
        target: AppMessages
        function onConfirmRequested(id, title, message, confirmLabel) {
            if (dialog.visible && host.requestId !== 0)
                AppMessages.answerConfirm(host.requestId, false)
            host.requestId = id
            dialog.title = title
            messageText.text = message
            confirmButton.text = confirmLabel
            dialog.answered = false
            if (!dialog.visible)
                host.returnFocus = host.Window.activeFocusItem
            dialog.open()
        }
    }

    Dialog {
        id: dialog
        objectName: "confirmDialog"
        property bool answered: false
        modal: true
        anchors.centerIn: parent
        width: Math.min(host.width - 48, 400)
        padding: 24
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        focus: true
        // Every question here confirms something that cannot simply be taken
        // back (a delete, emptying the Trash, a restore over the library):
        // the keyboard starts on Cancel, so a Return typed on the way in
        // answers no.
        onOpened: cancelButton.forceActiveFocus(Qt.PopupFocusReason)

        function answer(yes) {
            if (answered)
                return
            answered = true
            AppMessages.answerConfirm(host.requestId, yes)
            host.requestId = 0
            close()
        }
        onClosed: {
            answer(false)
            if (host.returnFocus && host.returnFocus.visible)
                host.returnFocus.forceActiveFocus()
            host.returnFocus = null
        }

        background: Rectangle { radius: 28; color: Theme.surfaceContainerHigh }
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }
        // Dialogs live in the window's overlay, outside the mirrored content.
        header: AppText {
            LayoutMirroring.enabled: UiLanguage.rightToLeft
            text: dialog.title
            textStyle: Theme.headlineSmall
            padding: 24
            bottomPadding: 0
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        contentItem: AppText {
            id: messageText
            LayoutMirroring.enabled: UiLanguage.rightToLeft
            objectName: "confirmMessage"
            textStyle: Theme.bodyMedium
            color: Theme.textOnSurfaceVariant
            // The question itself: read with the title, not skipped.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        footer: RowLayout {
            spacing: 8
            LayoutMirroring.enabled: UiLanguage.rightToLeft
            LayoutMirroring.childrenInherit: true
            Item { Layout.fillWidth: true }
            AppTextButton {
                id: cancelButton
                objectName: "confirmCancel"
                text: qsTr("Cancel")
                onClicked: dialog.answer(false)
                Layout.bottomMargin: 24
            }
            FilledButton {
                id: confirmButton
                objectName: "confirmAccept"
                destructive: true
                onClicked: dialog.answer(true)
                Layout.rightMargin: 24
                Layout.bottomMargin: 24
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// The window's password prompt: opens whenever the system's verification
// asks for the owner's password (unlocking, or turning App Lock on or off)
// and closes when the request is answered. The typed text is never bound to
// anything: it goes from the field straight to the prompt broker, which
// overwrites and empties the field. Return confirms, Escape cancels, and a
// cancel counts as a failed verification.
Popup {
    id: dialog
    objectName: "passwordPrompt"
    readonly property PasswordPromptBroker broker: AppLockContext.prompt
    readonly property bool requested: broker !== null && broker.active
    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: parent ? Math.min(parent.width - 32, 400) : 400
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? Math.max(16, (parent.height - height) / 2) : 0
    padding: 24

    function confirm() {
        if (dialog.broker)
            dialog.broker.submit(field)
    }
    function dismiss() {
        if (dialog.broker)
            dialog.broker.cancel(field)
    }

    onRequestedChanged: requested ? open() : close()
    Component.onCompleted: if (requested) open()
    onOpened: field.forceActiveFocus(Qt.PopupFocusReason)
    // Escape (or anything else that closes the dialog) while the system
    // still waits answers it "cancelled".
    onClosed: if (requested) dismiss()

    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }
    background: Rectangle {
        color: Theme.surfaceContainerHigh
        radius: 28
    }

    contentItem: ColumnLayout {
        // Popups live in the window's overlay, outside the mirrored content.
        LayoutMirroring.enabled: UiLanguage.rightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 16
        Icon {
            name: "lock"
            size: 24
            color: Theme.primary
            Layout.alignment: Qt.AlignHCenter
        }
        AppText {
            objectName: "passwordPromptTitle"
            text: dialog.broker ? dialog.broker.reason : ""
            textStyle: Theme.headlineSmall
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        // Whose password: the account the system verifies.
        RowLayout {
            spacing: 8
            Layout.alignment: Qt.AlignHCenter
            Icon {
                name: "account_circle"
                size: 20
                color: Theme.textOnSurfaceVariant
            }
            AppText {
                objectName: "passwordPromptAccount"
                text: dialog.broker ? dialog.broker.accountName : ""
                textStyle: Theme.bodyMedium
                color: Theme.textOnSurfaceVariant
                // An account name is a technical name: left to right in both languages.
                LayoutMirroring.enabled: false
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                // Its own width, centred with the icon; long names are cut.
                Layout.maximumWidth: dialog.availableWidth - 28
                Accessible.name: qsTranslate("AppLock", "Account") + " " + text
            }
        }
        AppText {
            objectName: "passwordPromptLabel"
            text: dialog.broker && dialog.broker.message !== "" ? dialog.broker.message
                                                                : qsTranslate("AppLock", "Password")
            textStyle: Theme.labelLarge
            color: field.activeFocus ? Theme.primary : Theme.textOnSurfaceVariant
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        Rectangle {
            radius: 12
            color: Theme.surfaceContainerHighest
            border.width: field.activeFocus ? 2 : 1
            border.color: field.activeFocus ? Theme.primary : Theme.outlineVariant
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            TextField {
                id: field
                objectName: "passwordField"
                anchors.fill: parent
                leftPadding: 16
                rightPadding: 16
                echoMode: dialog.broker && dialog.broker.echo ? TextInput.Normal : TextInput.Password
                // The typed text never goes to an input method's memory.
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                                  | (echoMode === TextInput.Password ? Qt.ImhHiddenText : Qt.ImhNone)
                color: Theme.textOnSurface
                selectionColor: Theme.primary
                selectedTextColor: Theme.textOnPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge.size
                background: null
                Accessible.name: dialog.broker && dialog.broker.message !== "" ? dialog.broker.message
                                                                               : qsTranslate("AppLock", "Password")
                Accessible.description: dialog.broker ? dialog.broker.reason : ""
                Keys.onReturnPressed: dialog.confirm()
                Keys.onEnterPressed: dialog.confirm()
            }
        }
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.topMargin: 8
            Item { Layout.fillWidth: true }
            AppTextButton {
                objectName: "passwordPromptCancel"
                text: qsTranslate("AppLock", "Cancel")
                onClicked: dialog.dismiss()
                Keys.onReturnPressed: dialog.dismiss()
                Keys.onEnterPressed: dialog.dismiss()
            }
            FilledButton {
                objectName: "passwordPromptConfirm"
                text: qsTranslate("AppLock", "Continue")
                onClicked: dialog.confirm()
                Keys.onReturnPressed: dialog.confirm()
                Keys.onEnterPressed: dialog.confirm()
            }
        }
    }
}

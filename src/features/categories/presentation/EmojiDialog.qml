import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// Asks for one emoji: a small box that holds one character, Cancel and
// Save. Save (or Enter) accepts the trimmed text when it is exactly one
// emoji and otherwise says so; any change of the text removes that error.
Dialog {
    id: dialog
    objectName: "emojiDialog"
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(parent ? parent.width - 48 : 320, 320)
    padding: 24
    topPadding: 24

    property bool showError: false
    property var answer: null

    // Opens empty; answer(emoji) on Save, answer(undefined) otherwise.
    function ask(answer) {
        dialog.answer = answer || null
        field.text = ""
        dialog.showError = false
        open()
    }
    function submit() {
        const text = field.text.trim()
        if (text === "")
            return
        if (!CategoryFormRules.isSingleEmoji(text)) {
            dialog.showError = true
            field.forceActiveFocus()
            return
        }
        finish(text)
    }
    function finish(result) {
        const reply = dialog.answer
        dialog.answer = null
        close()
        if (typeof reply === "function")
            reply(result)
    }
    onOpened: field.forceActiveFocus()
    onClosed: if (dialog.answer) finish(undefined)

    background: Rectangle { radius: 28; color: Theme.surfaceContainerHigh }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }

    header: AppText {
        LayoutMirroring.enabled: UiLanguage.rightToLeft
        text: qsTr("Choose an emoji")
        textStyle: Theme.headlineSmall
        horizontalAlignment: Text.AlignHCenter
        padding: 24
        bottomPadding: 0
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    contentItem: ColumnLayout {
        LayoutMirroring.enabled: UiLanguage.rightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 12
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Choose an emoji")
        Rectangle {
            objectName: "emojiBox"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            width: 72
            height: 72
            radius: 12
            color: Theme.surfaceContainerHighest
            border.width: dialog.showError ? 2 : 1
            border.color: dialog.showError ? Theme.error : Theme.outlineVariant
            TextField {
                id: field
                objectName: "emojiField"
                anchors.fill: parent
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                // The text face, with the colour emoji face as its fallback:
                // digits and letters stay plain.
                font.family: Theme.fontFamily
                font.pixelSize: 34
                color: Theme.textOnSurface
                padding: 0
                background: null
                inputMethodHints: Qt.ImhNoPredictiveText
                Accessible.name: qsTr("Type or paste an emoji")
                onTextChanged: {
                    // One character (one grapheme cluster) at most.
                    const kept = CategoryFormRules.limitToOneGrapheme(text)
                    if (kept !== text)
                        text = kept
                    dialog.showError = false
                }
                onAccepted: dialog.submit()
            }
        }
        AppText {
            objectName: "emojiHint"
            text: dialog.showError ? qsTr("Enter exactly one emoji") : qsTr("Type or paste an emoji")
            textStyle: Theme.bodyMedium
            color: dialog.showError ? Theme.error : Theme.textOnSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Accessible.role: dialog.showError ? Accessible.AlertMessage : Accessible.StaticText
            Accessible.name: text
        }
    }
    footer: RowLayout {
        spacing: 8
        LayoutMirroring.enabled: UiLanguage.rightToLeft
        LayoutMirroring.childrenInherit: true
        Item { Layout.fillWidth: true }
        AppTextButton {
            objectName: "emojiCancel"
            text: qsTr("Cancel")
            onClicked: dialog.finish(undefined)
            Keys.onReturnPressed: clicked()
            Layout.bottomMargin: 24
        }
        FilledButton {
            objectName: "emojiSave"
            text: qsTr("Save")
            enabled: field.text.trim() !== ""
            onClicked: dialog.submit()
            Keys.onReturnPressed: clicked()
            Layout.rightMargin: 24
            Layout.bottomMargin: 24
        }
    }
}

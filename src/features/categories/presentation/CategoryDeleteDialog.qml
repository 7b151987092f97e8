import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// The question asked before deleting a category that holds something: move
// its contents elsewhere first, or delete everything with it. Answers once:
// "moveContents", "deleteEverything", or "" (Cancel, Escape, a click outside).
Dialog {
    id: dialog
    objectName: "categoryDeleteDialog"
    property string message
    property bool answered: false
    signal answer(string choice)

    function choose(choice) {
        if (answered)
            return
        answered = true
        answer(choice)
        close()
    }

    title: qsTr("Delete category?")
    modal: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 440, 440)
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    focus: true
    // "Delete everything" cannot simply be taken back: the keyboard starts
    // on Cancel.
    onOpened: cancelButton.forceActiveFocus(Qt.PopupFocusReason)
    onClosed: {
        choose("")
        destroy()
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
        LayoutMirroring.enabled: UiLanguage.rightToLeft
        objectName: "categoryDeleteMessage"
        text: dialog.message
        textStyle: Theme.bodyMedium
        color: Theme.textOnSurfaceVariant
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    // One line when the three buttons fit, else stacked at the end side.
    footer: Item {
        implicitHeight: buttons.implicitHeight + 24
        LayoutMirroring.enabled: UiLanguage.rightToLeft
        LayoutMirroring.childrenInherit: true
        readonly property bool oneLine: cancelButton.implicitWidth + moveButton.implicitWidth
                                        + deleteButton.implicitWidth + 16 <= width - 48
        GridLayout {
            id: buttons
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            columns: parent.oneLine ? 4 : 1
            columnSpacing: 8
            rowSpacing: 4
            Item { visible: buttons.columns > 1; Layout.fillWidth: true }
            AppTextButton {
                id: cancelButton
                objectName: "deleteCancel"
                text: qsTr("Cancel")
                Layout.alignment: Qt.AlignRight
                onClicked: dialog.choose("")
            }
            AppTextButton {
                id: moveButton
                objectName: "deleteMoveContents"
                text: qsTr("Move contents…")
                Layout.alignment: Qt.AlignRight
                onClicked: dialog.choose("moveContents")
            }
            FilledButton {
                id: deleteButton
                objectName: "deleteEverything"
                destructive: true
                text: qsTr("Delete everything")
                Layout.alignment: Qt.AlignRight
                onClicked: dialog.choose("deleteEverything")
            }
        }
    }
}

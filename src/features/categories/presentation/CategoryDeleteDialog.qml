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
    onClosed: {
        choose("")
        destroy()
    }

    background: Rectangle { radius: 28; color: Theme.surfaceContainerHigh }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }
    // Dialogs live in the window's overlay, outside the mirrored content.
    header: AppText {
        LayoutMirroring.enabled: AppHost.rightToLeft
        text: dialog.title
        textStyle: Theme.headlineSmall
        padding: 24
        bottomPadding: 0
        Accessible.role: Accessible.Heading
    }
    contentItem: AppText {
        LayoutMirroring.enabled: AppHost.rightToLeft
        objectName: "categoryDeleteMessage"
        text: dialog.message
        textStyle: Theme.bodyMedium
        color: Theme.textOnSurfaceVariant
    }
    footer: Flow {
        LayoutMirroring.enabled: AppHost.rightToLeft
        LayoutMirroring.childrenInherit: true
        layoutDirection: AppHost.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
        spacing: 8
        leftPadding: 24
        rightPadding: 24
        bottomPadding: 24
        AppTextButton {
            objectName: "deleteCancel"
            text: qsTr("Cancel")
            onClicked: dialog.choose("")
        }
        AppTextButton {
            objectName: "deleteMoveContents"
            text: qsTr("Move contents…")
            onClicked: dialog.choose("moveContents")
        }
        FilledButton {
            objectName: "deleteEverything"
            destructive: true
            text: qsTr("Delete everything")
            onClicked: dialog.choose("deleteEverything")
        }
    }
}

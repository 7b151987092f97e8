import QtQuick
import QtQuick.Layouts
import Quillbox

// Draws the window's snackbar (AppMessages) at the bottom of the window.
Item {
    id: host
    anchors.fill: parent
    z: 1000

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
                objectName: "snackbarAction"
                visible: AppMessages.snackbarActionLabel !== ""
                text: AppMessages.snackbarActionLabel
                ink: Theme.primary
                onClicked: AppMessages.triggerSnackbarAction()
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

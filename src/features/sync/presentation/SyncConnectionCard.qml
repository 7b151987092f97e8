import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// Google Drive's connection at a glance: the status line in its colour, the
// last sync (or what connecting does), a thin bar while syncing, a banner
// after a failed sync, and the one action that fits: "Connect Google Drive"
// or "Sync now".
Item {
    id: root
    required property var model
    readonly property bool expanded: Theme.isExpandedLayout(Window.width)
    width: parent ? parent.width : implicitWidth
    implicitHeight: column.implicitHeight + 2 * SettingsMetrics.tileVerticalPadding(expanded) + 8

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: SettingsMetrics.rowPadding(root.expanded)
        anchors.rightMargin: SettingsMetrics.rowPadding(root.expanded)
        spacing: 12

        RowLayout {
            spacing: 16
            Layout.fillWidth: true
            // The status at a glance: a round badge in the status's container colour.
            Rectangle {
                objectName: "syncBadge"
                readonly property string status: root.model.status
                implicitWidth: 40
                implicitHeight: 40
                radius: 20
                Layout.alignment: Qt.AlignTop
                color: status === "failed" ? Theme.errorContainer
                     : status === "syncing" ? Theme.secondaryContainer
                     : status === "connected" ? Theme.successContainer : Theme.surfaceContainerHighest
                Icon {
                    anchors.centerIn: parent
                    name: parent.status === "failed" ? "sync_problem"
                        : parent.status === "syncing" ? "sync"
                        : parent.status === "connected" ? "cloud_done" : "cloud_queue"
                    color: parent.status === "failed" ? Theme.textOnErrorContainer
                         : parent.status === "syncing" ? Theme.textOnSecondaryContainer
                         : parent.status === "connected" ? Theme.textOnSuccessContainer : Theme.textOnSurfaceVariant
                }
            }
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                AppText {
                    objectName: "syncStatus"
                    text: root.model.statusText
                    textStyle: Theme.bodyLarge
                    color: root.model.status === "syncing" ? Theme.primary
                         : root.model.status === "failed" ? Theme.error : Theme.textOnSurface
                    Layout.fillWidth: true
                }
                AppText {
                    objectName: "syncDetail"
                    text: root.model.detailText
                    textStyle: Theme.bodyMedium
                    color: Theme.textOnSurfaceVariant
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
        }
        ProgressBar {
            id: bar
            objectName: "syncProgress"
            visible: root.model.status === "syncing"
            indeterminate: true
            Layout.fillWidth: true
            Accessible.name: qsTr("Syncing…")
            background: Rectangle { implicitHeight: 4; radius: 2; color: Theme.surfaceContainerHighest }
            contentItem: Item {
                implicitHeight: 4
                clip: true
                Rectangle {
                    id: runner
                    width: parent.width / 3
                    height: parent.height
                    radius: 2
                    color: Theme.primary
                    NumberAnimation on x {
                        running: bar.visible && !Theme.reducedMotion
                        loops: Animation.Infinite
                        from: -runner.width
                        to: bar.width
                        duration: 1200
                    }
                }
            }
        }
        StatusBanner {
            objectName: "syncFailedBanner"
            visible: root.model.status === "failed"
            tone: "error"
            message: qsTr("The last sync didn't finish. Please try again.")
            Layout.fillWidth: true
        }
        // While the browser is open: the spinner in the connect button, and a
        // way to stop waiting before the time limit.
        // A Flow, so Cancel goes under the button when large text leaves no room beside it.
        Flow {
            visible: !root.model.signedIn
            spacing: 8
            Layout.fillWidth: true
            FilledButton {
                id: connect
                objectName: "syncConnect"
                visible: !root.model.signedIn
                enabled: !root.model.signingIn
                text: qsTr("Connect Google Drive")
                iconName: "login"
                busy: root.model.signingIn
                onClicked: {
                    root.model.connectDrive()
                    // The button is disabled while waiting: the keyboard moves on
                    // to the way out rather than getting lost.
                    if (cancel.visible)
                        cancel.forceActiveFocus(Qt.TabFocusReason)
                }
            }
            AppTextButton {
                id: cancel
                objectName: "syncCancelSignIn"
                visible: root.model.signingIn
                text: qsTr("Cancel")
                onClicked: {
                    root.model.cancelSignIn()
                    refocus.restart()
                }
                // Back to the connect button once it is enabled again.
                Timer {
                    id: refocus
                    interval: 0
                    onTriggered: if (connect.visible && connect.enabled) connect.forceActiveFocus(Qt.TabFocusReason)
                }
            }
        }
        Button {
            id: syncNow
            objectName: "syncNow"
            visible: root.model.signedIn
            enabled: root.model.status !== "syncing"
            text: qsTr("Sync now")
            Layout.alignment: Qt.AlignLeft
            Accessible.name: text
            onClicked: root.model.syncNow()
            leftPadding: 16
            rightPadding: 24
            topPadding: 10
            bottomPadding: 10
            contentItem: Row {
                spacing: 8
                Icon {
                    name: "sync"
                    size: 18
                    color: Theme.textOnSecondaryContainer
                    opacity: syncNow.enabled ? 1 : 0.38
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppText {
                    text: syncNow.text
                    textStyle: Theme.labelLarge
                    color: Theme.textOnSecondaryContainer
                    opacity: syncNow.enabled ? 1 : 0.38
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            background: Rectangle {
                implicitHeight: 40
                radius: 20
                color: syncNow.enabled ? Theme.secondaryContainer : Qt.rgba(0, 0, 0, 0)
                border.width: syncNow.enabled ? 0 : 1
                border.color: Theme.outlineVariant
                FocusRing { target: syncNow; cornerRadius: 20 }
            }
        }
    }
}

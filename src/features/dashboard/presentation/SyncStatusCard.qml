import QtQuick
import Quillbox

// "Sync": shown only while Google Drive sync works here and the user is
// signed in. One row with the state's icon, the last sync (or "Sync
// failed" over it) and a chevron; tapping it goes to the settings, where
// the sync section is.
DashboardCard {
    id: root
    objectName: "syncStatusCard"
    visible: sync.available && sync.signedIn
    title: qsTranslate("Dashboard", "Sync")

    SyncSectionModel {
        id: sync
    }
    readonly property string languageWatch: UiLanguage.language
    onLanguageWatchChanged: sync.retranslate()

    readonly property bool failed: sync.status === "failed"
    readonly property string timeText: sync.detailText

    Item {
        width: parent.width
        height: group.height
        ContentGroup {
            id: group
            x: 16
            width: parent.width - 32
            Item {
                id: row
                objectName: "syncStatusRow"
                width: group.width
                height: Math.max(72, texts.implicitHeight + 24)
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: root.failed ? titleText.text + ", " + root.timeText : titleText.text
                Accessible.onPressAction: row.open()
                Keys.onReturnPressed: row.open()
                Keys.onEnterPressed: row.open()
                Keys.onSpacePressed: row.open()
                function open() { Navigation.goNamed("settings") }

                Rectangle {
                    anchors.fill: parent
                    radius: 20
                    color: Theme.textOnSurface
                    opacity: pointer.pressed ? 0.10 : pointer.containsMouse ? 0.08 : 0
                }
                MouseArea {
                    id: pointer
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: row.open()
                }
                Icon {
                    id: icon
                    objectName: "syncStatusIcon"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    name: sync.status === "syncing" ? "sync"
                        : root.failed ? "sync_problem"
                        : !sync.everSynced ? "cloud_off" : "cloud_done"
                    color: root.failed ? Theme.error
                         : sync.status === "connected" && sync.everSynced ? Theme.success : Theme.textOnSurfaceVariant
                }
                Column {
                    id: texts
                    anchors.left: icon.right
                    anchors.leftMargin: 16
                    anchors.right: chevron.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    AppText {
                        id: titleText
                        objectName: "syncStatusTitle"
                        width: parent.width
                        text: root.failed ? qsTranslate("Dashboard", "Sync failed") : root.timeText
                        textStyle: Theme.itemTitle
                        color: root.failed ? Theme.error : Theme.textOnSurface
                    }
                    AppText {
                        objectName: "syncStatusSubtitle"
                        visible: root.failed
                        width: parent.width
                        text: root.timeText
                        textStyle: Theme.bodyMedium
                        color: Theme.textOnSurfaceVariant
                    }
                }
                Icon {
                    id: chevron
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron_right"
                    mirrorInRtl: true
                }
                FocusRing {
                    keyboardFocus: row.activeFocus
                    cornerRadius: 20
                }
            }
        }
    }
}

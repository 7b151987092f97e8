import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// The settings screen's Google Drive card in each of its states, with the
// texts the sync section's model gives them. The states come from
// stand-ins: the gallery's library cannot reach Google.
Rectangle {
    id: page
    color: Theme.groupedCanvas
    readonly property bool arabic: AppHost.language === "ar"
    readonly property bool expanded: Theme.isExpandedLayout(Window.width > 0 ? Window.width : width)
    function t(en, ar) { return arabic ? ar : en }
    readonly property string lastSynced: qsTranslate("Sync", "Last synced %1").arg(t("Dec 15, 2026 9:41 AM", "١٥‏/١٢‏/٢٠٢٦ ٩:٤١ ص"))

    component StandIn: QtObject {
        property bool available: true
        property bool busy: false
        property bool signedIn: false
        property bool signingIn: false
        property string status: "disconnected"
        property string statusText: qsTranslate("SyncSectionModel", "Not connected")
        property string detailText: qsTranslate("SyncSectionModel", "Connect Google Drive to back up and sync your data.")
        function connectDrive() { }
        function cancelSignIn() { }
        function syncNow() { }
    }
    StandIn { id: signedOut }
    StandIn {
        id: waiting
        busy: true
        signingIn: true
        detailText: qsTranslate("SyncSectionModel", "Waiting for you to finish signing in with Google in your browser…")
    }
    StandIn {
        id: connected
        signedIn: true
        status: "connected"
        statusText: qsTranslate("SyncSectionModel", "Connected to Google Drive")
        detailText: page.lastSynced
    }
    StandIn {
        id: syncing
        signedIn: true
        busy: true
        status: "syncing"
        statusText: qsTranslate("SyncSectionModel", "Syncing…")
        detailText: page.lastSynced
    }
    StandIn {
        id: failed
        signedIn: true
        status: "failed"
        statusText: qsTranslate("SyncSectionModel", "Sync failed")
        detailText: page.lastSynced
    }
    readonly property var states: [
        { label: t("Signed out", "غير متصل"), state: signedOut },
        { label: t("Waiting for the browser", "بانتظار المتصفح"), state: waiting },
        { label: t("Connected", "متصل"), state: connected },
        { label: t("Syncing", "جارٍ المزامنة"), state: syncing },
        { label: t("Last sync failed", "فشلت آخر مزامنة"), state: failed }
    ]

    Flickable {
        objectName: "syncCardFlick"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 16
        ContentColumn {
            width: parent.width
            ColumnLayout {
                id: column
                width: parent.width
                spacing: 4
                AppText {
                    text: t("Not available in this build", "غير متاحة في هذا الإصدار")
                    textStyle: Theme.labelLarge
                    color: Theme.primary
                    Layout.topMargin: 8
                }
                ContentGroup {
                    Layout.fillWidth: true
                    SettingsTile {
                        enabled: false
                        iconName: "cloud_off"
                        title: qsTranslate("Sync", "Google Drive sync isn't available here.")
                    }
                }
                Repeater {
                    model: page.states
                    delegate: ColumnLayout {
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 4
                        AppText {
                            text: modelData.label
                            textStyle: Theme.labelLarge
                            color: Theme.primary
                            Layout.topMargin: 8
                        }
                        ContentGroup {
                            Layout.fillWidth: true
                            SyncConnectionCard { model: modelData.state }
                        }
                    }
                }
            }
        }
    }
}

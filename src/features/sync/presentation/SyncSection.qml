import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// The settings screen's "Sync" section: Google Drive's connection card, the
// automatic-sync switch and "Disconnect" while connected; a single line of
// text when this build has no way to reach Google Drive.
SettingsSection {
    id: root
    objectName: "syncSection"
    title: qsTr("Sync")

    SyncSectionModel {
        id: sync
    }
    // Texts worked out in C++ follow a change of language.
    readonly property string languageWatch: UiLanguage.language
    onLanguageWatchChanged: sync.retranslate()

    // Only tells: text for a screen reader, nothing to press or reach by Tab.
    Item {
        id: unavailable
        objectName: "syncUnavailable"
        visible: !sync.available
        readonly property bool expanded: Theme.isExpandedLayout(Window.width)
        readonly property alias title: unavailableText.text
        width: parent ? parent.width : implicitWidth
        implicitHeight: Math.max(SettingsMetrics.tileHeight(expanded),
                                 unavailableRow.implicitHeight + 2 * SettingsMetrics.tileVerticalPadding(expanded))
        Accessible.role: Accessible.StaticText
        Accessible.name: unavailableText.text
        RowLayout {
            id: unavailableRow
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: SettingsMetrics.rowPadding(unavailable.expanded)
            anchors.rightMargin: SettingsMetrics.rowPadding(unavailable.expanded)
            spacing: 16
            Icon {
                name: "cloud_off"
                size: 24
                color: Theme.textOnSurfaceVariant
            }
            AppText {
                id: unavailableText
                text: qsTranslate("Sync", "Google Drive sync isn't available here.")
                textStyle: Theme.bodyLarge
                color: Theme.textOnSurfaceVariant
                Layout.fillWidth: true
            }
        }
    }

    SyncConnectionCard {
        objectName: "syncCard"
        visible: sync.available
        model: sync
    }

    SettingsSwitchTile {
        objectName: "syncAutomatically"
        visible: sync.available && sync.signedIn && sync.autoSyncAvailable
        enabled: !sync.busy
        iconName: "sync"
        title: qsTr("Sync automatically")
        subtitle: qsTr("On launch, and after you add a link or folder")
        value: sync.autoSyncEnabled
        onToggledTo: value => sync.setAutoSync(value)
    }

    SettingsTile {
        objectName: "syncDisconnect"
        visible: sync.available && sync.signedIn
        enabled: !sync.busy
        destructive: true
        iconName: "logout"
        title: qsTr("Disconnect")
        onClicked: sync.disconnectDrive()
    }
}

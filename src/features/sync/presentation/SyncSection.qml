import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// The settings screen's "Sync" section: Google Drive's connection card, the
// automatic-sync switch and "Disconnect" while connected; a single disabled
// row when this build has no way to reach Google Drive.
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

    SettingsTile {
        objectName: "syncUnavailable"
        visible: !sync.available
        enabled: false
        iconName: "cloud_off"
        title: qsTranslate("Sync", "Google Drive sync isn't available here.")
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

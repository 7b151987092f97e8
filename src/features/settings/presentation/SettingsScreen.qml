import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// The settings destination: the choices the whole window follows, the
// library-wide actions and what the program is. One scrolling column, at
// most 720 wide and centred.
Rectangle {
    id: root
    objectName: "settingsScreen"
    readonly property bool expanded: Theme.isExpandedLayout(Window.width > 0 ? Window.width : width)
    readonly property var themeController: SettingsContext.themeMode
    readonly property var localeController: SettingsContext.locale
    readonly property real sideMargin: Math.max(expanded ? 32 : 16, (width - 720) / 2)
    readonly property alias backupActions: backup
    color: Theme.groupedCanvas
    LayoutMirroring.enabled: UiLanguage.rightToLeft
    LayoutMirroring.childrenInherit: true

    BackupActions {
        id: backup
        onBrowserProfilesFound: profiles => {
            browserMenu.items = profiles
            browserMenu.answered = false
            browserMenu.popup(browserTile, 0, browserTile.height)
        }
        onDestinationWanted: {
            CategoryPicker.show({
                title: qsTr("Import into…"),
                confirmLabel: qsTr("Select this folder"),
                allowTopLevel: true,
                blockedIds: []
            }, function(result) {
                backup.answerDestination(result === undefined ? null : result)
            })
        }
    }
    AppMenu {
        id: browserMenu
        objectName: "browserProfileMenu"
        property bool answered: false
        onChosen: item => {
            answered = true
            backup.answerBrowserProfile(item.id)
        }
        // Dismissed without a choice; later than a choice's own signal.
        onClosed: Qt.callLater(function() {
            if (!browserMenu.answered)
                backup.answerBrowserProfile(null)
        })
    }
    AboutInfo { id: about }
    DailyBackupStatus { id: dailyBackups }
    BrowserConnectionStatus { id: browsers }
    // The screen stays alive while another one is shown: it looks at the
    // backups folder again each time it comes back.
    onVisibleChanged: if (visible) dailyBackups.refresh()
    // Tab walks the whole page, also below the fold.
    KeyboardFocusInView { flickable: flick }

    Flickable {
        id: flick
        objectName: "settingsList"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: AppScrollBar { }
        ColumnLayout {
            id: column
            x: root.sideMargin
            width: root.width - 2 * root.sideMargin
            spacing: SettingsMetrics.sectionSpacing(root.expanded)
            PageHeading {
                title: qsTr("Settings")
                Layout.fillWidth: true
                Layout.topMargin: root.expanded ? 40 : 16
            }
            SettingsSection {
                id: appearanceSection
                objectName: "appearanceSection"
                title: qsTr("Appearance")
                Layout.fillWidth: true
                SettingsChoice {
                    objectName: "themeChoice"
                    accessibleName: appearanceSection.title
                    options: [
                        { value: "system", label: qsTr("System"), icon: "brightness_auto" },
                        { value: "light", label: qsTr("Light"), icon: "light_mode" },
                        { value: "dark", label: qsTr("Dark"), icon: "dark_mode" }
                    ]
                    selected: root.themeController ? root.themeController.mode : "system"
                    onChanged: value => root.themeController.setThemeMode(value)
                }
                // How tall the link rows of every list are.
                SettingsChoice {
                    objectName: "densityChoice"
                    accessibleName: qsTr("Link rows")
                    options: [
                        { value: "comfortable", label: qsTr("Comfortable"), icon: "view_agenda" },
                        { value: "compact", label: qsTr("Compact"), icon: "view_headline" }
                    ]
                    selected: SettingsContext.density ? SettingsContext.density.density : "comfortable"
                    onChanged: value => SettingsContext.density.setDensity(value)
                }
            }
            SettingsSection {
                id: languageSection
                objectName: "languageSection"
                title: qsTr("Language")
                Layout.fillWidth: true
                SettingsChoice {
                    objectName: "languageChoice"
                    accessibleName: languageSection.title
                    showSelectedIcon: false
                    options: [
                        { value: "system", label: qsTranslate("LanguageChoice", "System") },
                        { value: "en", label: qsTr("English") },
                        { value: "ar", label: qsTr("Arabic") }
                    ]
                    selected: root.localeController ? root.localeController.choice : "system"
                    onChanged: value => root.localeController.setLocale(value)
                }
            }
            SyncSection {
                Layout.fillWidth: true
            }
            SettingsSection {
                objectName: "backupSection"
                title: qsTr("Backup")
                Layout.fillWidth: true
                SettingsTile {
                    objectName: "exportTile"
                    iconName: "upload"
                    title: qsTr("Export data")
                    busy: backup.running === "export"
                    enabled: backup.running === "" || busy
                    onClicked: backup.exportData()
                }
                SettingsTile {
                    objectName: "importTile"
                    iconName: "download"
                    title: qsTr("Import data")
                    busy: backup.running === "import"
                    enabled: backup.running === "" || busy
                    onClicked: backup.importData()
                }
                // The automatic daily copies: when the last one was taken,
                // their folder, and why the last attempt failed (said only here).
                SettingsTile {
                    objectName: "dailyBackupTile"
                    visible: dailyBackups.available
                    iconName: "history"
                    title: qsTr("Open backups folder")
                    // The language is read in the expression itself: the
                    // compiled binding drops a read whose value goes unused,
                    // and the text would keep the old language.
                    subtitle: UiLanguage.language.length >= 0 ? dailyBackups.lastBackupText : ""
                    trailing: openInNew
                    onClicked: dailyBackups.openFolder()
                }
                AppText {
                    objectName: "dailyBackupFailure"
                    visible: dailyBackups.available && dailyBackups.failed
                    text: UiLanguage.language.length >= 0 ? dailyBackups.failureText : ""
                    textStyle: Theme.bodyMedium
                    color: Theme.error
                    width: parent ? parent.width : 0
                    leftPadding: SettingsMetrics.rowPadding(root.expanded) + 40
                    rightPadding: SettingsMetrics.rowPadding(root.expanded)
                    bottomPadding: 12
                }
                SettingsTile {
                    objectName: "bookmarksTile"
                    iconName: "bookmark_border"
                    title: qsTr("Import browser bookmarks")
                    busy: backup.running === "bookmarks"
                    enabled: backup.running === "" || busy
                    onClicked: backup.importBookmarks()
                }
                // Straight from a browser installed here: its profiles, each
                // with its bookmark count, in a menu below the tile.
                SettingsTile {
                    id: browserTile
                    objectName: "browserImportTile"
                    iconName: "public"
                    title: qsTr("Import from a browser")
                    busy: backup.running === "browser"
                    enabled: backup.running === "" || busy
                    onClicked: backup.importFromBrowser()
                }
                // The library as a bookmark file that browsers import.
                SettingsTile {
                    objectName: "bookmarksExportTile"
                    iconName: "bookmarks"
                    title: qsTr("Export bookmarks")
                    busy: backup.running === "bookmarksExport"
                    enabled: backup.running === "" || busy
                    onClicked: backup.exportBookmarks()
                }
                // A large import or export shows how far it is and can be
                // stopped before anything is kept.
                Item {
                    objectName: "importProgress"
                    visible: backup.progressTotal > 0
                    width: parent ? parent.width : 0
                    implicitHeight: visible ? progressRow.implicitHeight + 16 : 0
                    RowLayout {
                        id: progressRow
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.leftMargin: SettingsMetrics.rowPadding(root.expanded) + 40
                        anchors.rightMargin: SettingsMetrics.rowPadding(root.expanded)
                        spacing: 16
                        ProgressBar {
                            id: bar
                            objectName: "importProgressBar"
                            from: 0
                            to: Math.max(1, backup.progressTotal)
                            value: backup.progressDone
                            Layout.fillWidth: true
                            Accessible.name: backup.running === "bookmarksExport" ? qsTr("Export bookmarks")
                                           : backup.running === "browser" ? qsTr("Import from a browser")
                                           : qsTr("Import browser bookmarks")
                            background: Rectangle {
                                implicitHeight: 4
                                radius: 2
                                color: Theme.surfaceContainerHighest
                            }
                            contentItem: Item {
                                implicitHeight: 4
                                Rectangle {
                                    width: bar.visualPosition * parent.width
                                    height: parent.height
                                    radius: 2
                                    color: Theme.primary
                                }
                            }
                        }
                        AppTextButton {
                            objectName: "importCancel"
                            text: qsTr("Cancel")
                            onClicked: backup.cancelImport()
                        }
                    }
                }
            }
            // The browser extension reaches the window through a helper
            // program the browsers must know of.
            SettingsSection {
                objectName: "browsersSection"
                title: qsTr("Browsers")
                Layout.fillWidth: true
                SettingsTile {
                    objectName: "connectBrowsersTile"
                    iconName: "extension"
                    title: qsTr("Connect browsers")
                    subtitle: qsTr("Lets the Save to Quillbox extension in Chromium, Google Chrome and Firefox hand pages to Quillbox.")
                    onClicked: browsers.connectBrowsers()
                }
                AppText {
                    id: browsersResult
                    objectName: "connectBrowsersResult"
                    visible: browsers.outcome !== ""
                    // The language is read in the expression itself, so the
                    // text follows a change of language.
                    text: UiLanguage.language.length >= 0 ? root.browsersText(browsers.outcome, browsers.connected, browsers.detail) : ""
                    textStyle: Theme.bodyMedium
                    color: browsers.outcome === "connected" ? Theme.textOnSurfaceVariant : Theme.error
                    width: parent ? parent.width : 0
                    leftPadding: SettingsMetrics.rowPadding(root.expanded) + 40
                    rightPadding: SettingsMetrics.rowPadding(root.expanded)
                    bottomPadding: 12
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            // Shown only when this device can verify its owner.
            AppLockSettingsSection {
                Layout.fillWidth: true
            }
            SettingsSection {
                objectName: "maintenanceSection"
                title: qsTr("Maintenance")
                Layout.fillWidth: true
                SettingsTile {
                    objectName: "duplicatesTile"
                    iconName: "content_copy"
                    title: qsTr("Duplicate links")
                    showChevron: true
                    onClicked: Navigation.pushNamed("duplicates")
                }
                SettingsTile {
                    objectName: "linkCheckTile"
                    iconName: "link_off"
                    title: qsTr("Check links")
                    showChevron: true
                    onClicked: Navigation.pushNamed("linkCheck")
                }
                SettingsTile {
                    objectName: "trashTile"
                    iconName: "delete_outline"
                    title: qsTr("Trash")
                    showChevron: true
                    onClicked: Navigation.pushNamed("trash")
                }
            }
            SettingsSection {
                objectName: "aboutSection"
                title: qsTr("About")
                Layout.fillWidth: true
                SettingsTile {
                    objectName: "versionTile"
                    iconName: "info"
                    title: qsTr("Version")
                    subtitle: about.versionText !== "" ? about.versionText : "…"
                    subtitleDirection: Qt.LeftToRight
                    // Not something to tap.
                    focusPolicy: Qt.NoFocus
                    hoverEnabled: false
                    down: false
                }
                SettingsTile {
                    readonly property string address: about.updatesUrlFor(UiLanguage.language)
                    objectName: "updatesTile"
                    visible: address !== ""
                    iconName: "new_releases"
                    title: qsTr("Updates & what's new")
                    trailing: openInNew
                    onClicked: about.openAddress(address)
                }
                SettingsTile {
                    objectName: "privacyTile"
                    // Without an address of the build's, the app's own page
                    // says what it keeps and sends.
                    iconName: "privacy_tip"
                    title: qsTr("Privacy policy")
                    trailing: about.privacyUrl !== "" ? openInNew : null
                    showChevron: about.privacyUrl === ""
                    onClicked: about.privacyUrl !== "" ? about.openAddress(about.privacyUrl) : Navigation.pushNamed("privacy")
                }
                SettingsTile {
                    objectName: "websiteTile"
                    visible: about.websiteUrl !== ""
                    iconName: "code"
                    title: qsTr("Developer website")
                    trailing: openInNew
                    onClicked: about.openAddress(about.websiteUrl)
                }
                SettingsTile {
                    objectName: "contactTile"
                    visible: about.contactEmail !== ""
                    iconName: "mail_outline"
                    title: qsTr("Contact developer")
                    subtitle: about.contactEmail
                    subtitleDirection: Qt.LeftToRight
                    onClicked: about.writeTo(about.contactEmail)
                }
            }
        }
    }

    function browsersText(outcome, connected, detail) {
        if (outcome === "connected")
            return qsTr("Connected: %1. Install the Save to Quillbox extension in the browser, then use its button or Alt+Shift+S.")
                .arg(connected.join(qsTr(", ")))
        if (outcome === "none")
            return qsTr("No Chromium, Google Chrome or Firefox profile was found for this user. Start the browser once, then try again.")
        if (outcome === "no-host")
            return qsTr("The helper program quillbox-native-host is missing beside Quillbox. Reinstall Quillbox, then try again.")
        if (outcome === "failed")
            return qsTr("The browsers could not be connected: %1").arg(detail)
        return ""
    }

    Component {
        id: openInNew
        Icon {
            name: "open_in_new"
            size: 20
            // The arrow points out towards the end of the line.
            mirrorInRtl: true
            Accessible.ignored: true
        }
    }
}

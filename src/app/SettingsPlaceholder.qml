import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// The settings destination until the settings screen arrives: the theme and
// language choices, which the whole window follows, the app lock, and the
// maintenance screens.
Rectangle {
    id: root
    readonly property bool expanded: Theme.isExpandedLayout(Window.width)
    readonly property var themeController: AppHost.themeModeController
    readonly property var localeController: AppHost.localeController
    color: Theme.groupedCanvas

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        ScrollBar.vertical: ScrollBar { }
        ContentColumn {
            width: flick.width
            height: column.implicitHeight
            ColumnLayout {
                id: column
                width: parent.width
                spacing: SettingsMetrics.sectionSpacing(root.expanded)
                PageHeading {
                    title: qsTr("Settings")
                    Layout.fillWidth: true
                    Layout.topMargin: root.expanded ? 40 : 16
                }
                SettingsSection {
                    title: qsTr("Appearance")
                    Layout.fillWidth: true
                    SettingsChoice {
                        objectName: "themeChoice"
                        options: [
                            { value: "system", label: qsTr("System"), icon: "brightness_auto" },
                            { value: "light", label: qsTr("Light"), icon: "light_mode" },
                            { value: "dark", label: qsTr("Dark"), icon: "dark_mode" }
                        ]
                        selected: root.themeController ? root.themeController.mode : "system"
                        onChanged: value => root.themeController.setThemeMode(value)
                    }
                }
                SettingsSection {
                    title: qsTr("Language")
                    Layout.fillWidth: true
                    SettingsChoice {
                        objectName: "languageChoice"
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
                AppLockSettingsSection {
                    Layout.fillWidth: true
                }
                SettingsSection {
                    title: qsTr("Maintenance")
                    Layout.fillWidth: true
                    SettingsTile {
                        iconName: "content_copy"
                        title: qsTr("Duplicate links")
                        showChevron: true
                        onClicked: AppHost.router.pushNamed("duplicates")
                    }
                    SettingsTile {
                        iconName: "delete_outline"
                        title: qsTr("Trash")
                        showChevron: true
                        onClicked: AppHost.router.pushNamed("trash")
                    }
                }
            }
        }
    }
}

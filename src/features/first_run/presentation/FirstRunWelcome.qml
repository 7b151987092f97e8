import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// The welcome of an empty library, in place of the home screen's list: a
// greeting and three ways on. Creating a category or importing bookmarks
// fills the library, which ends the welcome by itself; "Skip for now" is
// remembered for good. Not a screen of its own: the home screen shows it
// while its rule holds.
Item {
    id: root
    objectName: "firstRunWelcome"
    implicitHeight: column.implicitHeight + 48
    implicitWidth: column.implicitWidth
    readonly property alias importActions: importActions

    // The same import the settings screen runs: the file chooser, where to
    // put the folders, the preview to confirm. An import that adds
    // categories ends the welcome by itself.
    BackupActions {
        id: importActions
        onDestinationWanted: {
            CategoryPicker.show({
                // The settings screen's own words for the same picker.
                title: qsTranslate("SettingsScreen", "Import into…"),
                confirmLabel: qsTranslate("SettingsScreen", "Select this folder"),
                allowTopLevel: true,
                blockedIds: []
            }, function(result) {
                importActions.answerDestination(result === undefined ? null : result)
            })
        }
    }

    ColumnLayout {
        id: column
        width: Math.min(420, root.width)
        x: (root.width - width) / 2
        y: Math.max(24, (root.height - implicitHeight) / 2)
        spacing: 16

        Icon {
            name: "folder_special"
            size: 56
            color: Theme.primary
            Layout.alignment: Qt.AlignHCenter
        }
        AppText {
            objectName: "welcomeTitle"
            text: qsTr("Welcome to Quillbox")
            textStyle: Theme.headlineSmall
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AppText {
            text: qsTr("Keep your links organized in categories you can nest as deeply as you like — everything stays on your device and works offline.")
            textStyle: Theme.bodyMedium
            color: Theme.textOnSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Accessible.name: text
        }
        FilledButton {
            objectName: "welcomeCreate"
            iconName: "create_new_folder"
            text: qsTr("Create my first category")
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            onClicked: Navigation.pushNamed("categoryForm", {}, {})
        }
        AppTextButton {
            id: importButton
            objectName: "welcomeImport"
            text: qsTr("Import browser bookmarks")
            Layout.alignment: Qt.AlignHCenter
            enabled: importActions.running === ""
            onClicked: importActions.importBookmarks()
            contentItem: Row {
                spacing: 8
                Icon {
                    name: "bookmark_add"
                    size: 18
                    color: importButton.ink
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppText {
                    text: importButton.text
                    textStyle: Theme.labelLarge
                    color: importButton.ink
                    wrapMode: Text.NoWrap
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        AppTextButton {
            objectName: "welcomeSkip"
            text: qsTr("Skip for now")
            Layout.alignment: Qt.AlignHCenter
            onClicked: CategoryActions.dismissWelcome()
        }
    }
}

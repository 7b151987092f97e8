import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// Shown instead of the application when the library cannot be opened.
Rectangle {
    id: root
    property string errorText: AppHost.errorText
    property string location: AppHost.location
    property bool hasLocation: AppHost.hasLocation
    property int failureKind: AppHost.failureKind
    property string backupsLocation: AppHost.backupsLocation
    readonly property bool damaged: failureKind === AppHost.Damaged
    readonly property bool newer: failureKind === AppHost.NewerVersion
    color: Theme.groupedCanvas

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)
        clip: true
        ScrollBar.vertical: AppScrollBar { }

        ColumnLayout {
            id: column
            width: Math.min(560, flick.width - 48)
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(24, (flick.height - implicitHeight) / 2)
            spacing: 16

            AppLogo { size: 88; Layout.alignment: Qt.AlignHCenter }
            Text {
                objectName: "failureTitle"
                text: root.damaged ? qsTr("Your library file is damaged")
                    : root.newer ? qsTr("This library needs a newer Quillbox")
                    : qsTr("Quillbox can't open your library")
                color: Theme.textOnSurface
                font.family: Theme.fontFamily
                font.pixelSize: Theme.headlineSmall.size
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "failureMessage"
                text: root.damaged ? qsTr("Part of the file your links are saved in can't be read. Quillbox has stopped using it and won't write to it, so nothing more is lost.")
                    : root.newer ? qsTr("Your links were saved by a newer version of Quillbox. This version can't read that library safely, so it has left the file untouched.")
                    : qsTr("Quillbox couldn't open the file your links are saved in. Nothing has been deleted — the app just can't reach it right now.")
                color: Theme.textOnSurface
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge.size
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Text {
                objectName: "failureAdvice"
                text: root.damaged ? qsTr("Your automatic daily backups are in the folder below. Move the damaged file out of the library folder and open Quillbox again, then bring back the newest backup with “Import data” in Settings.")
                    : root.newer ? qsTr("Install the latest version of Quillbox, then open your library again.")
                    : qsTr("This usually means the folder is unavailable, the disk is full, or another program is holding the file. Check the location below, then try again.")
                color: Theme.textOnSurfaceVariant
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyMedium.size
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            DetailBlock {
                objectName: "locationBlock"
                visible: root.hasLocation
                label: qsTr("Location")
                value: root.location
                Layout.fillWidth: true
            }
            DetailBlock {
                objectName: "backupsBlock"
                visible: root.damaged && root.backupsLocation !== ""
                label: qsTr("Automatic backups")
                value: root.backupsLocation
                Layout.fillWidth: true
            }
            DetailBlock {
                objectName: "detailsBlock"
                label: qsTr("Details")
                value: root.errorText
                Layout.fillWidth: true
            }
            FilledButton {
                id: retryButton
                objectName: "retryButton"
                text: qsTr("Try again")
                iconName: "refresh"
                enabled: AppHost.state !== AppHost.Starting
                Layout.alignment: Qt.AlignRight
                onClicked: AppHost.retry()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillbox

// What Quillbox keeps and what it sends, shown when the build names no
// privacy policy address of its own. Escape, Alt+Left or the back button
// leaves.
Rectangle {
    id: root
    objectName: "privacyScreen"
    color: Theme.groupedCanvas
    focus: true
    LayoutMirroring.enabled: UiLanguage.rightToLeft
    LayoutMirroring.childrenInherit: true

    function leave() {
        Navigation.pop()
    }
    Keys.onEscapePressed: leave()

    // Each part: a heading and what it says.
    readonly property var parts: UiLanguage.language.length >= 0 ? [
        { title: qsTr("Everything stays on this computer"),
          text: qsTr("Your categories, links, settings and backups are kept in files on this computer. Quillbox has no account and no server of its own, and it sends no usage or error reports.") },
        { title: qsTr("Page titles and icons come from the sites"),
          text: qsTr("When you add a link, Quillbox asks that site for the page to read its title and icon; checking your links asks each site for its page too. The site sees such a request as it would a visit, and nothing else is sent with it.") },
        { title: qsTr("Google Drive only when you connect it"),
          text: qsTr("Only after you connect Google Drive does Quillbox send a backup of your library to your own Drive and read it back to keep your computers in step. Nothing goes to Drive before that or after you disconnect.") },
    ] : []

    Rectangle {
        id: titleBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 64
        z: 2
        color: flick.contentY > 0 ? Theme.surfaceContainer : Theme.groupedCanvas

        RowIconButton {
            id: backButton
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            mirrorIconInRtl: true
            // Qt's own wording for Back, from Qt's catalog.
            readonly property string qtContext: "QShortcut"
            tooltip: UiLanguage.language.length >= 0 ? qsTranslate(qtContext, "Back") : ""
            onClicked: root.leave()
        }
        AppText {
            objectName: "privacyTitle"
            anchors.left: backButton.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("SettingsScreen", "Privacy policy")
            textStyle: Theme.titleLarge
            maximumLineCount: 1
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Flickable {
        id: flick
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTranslate("SettingsScreen", "Privacy policy") }

        ContentColumn {
            id: column
            width: flick.width
            Column {
                width: parent.width
                spacing: 24
                topPadding: 8
                Repeater {
                    model: root.parts
                    delegate: Column {
                        required property var modelData
                        width: parent.width
                        spacing: 8
                        AppText {
                            width: parent.width
                            text: modelData.title
                            textStyle: Theme.titleMedium
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        AppText {
                            width: parent.width
                            text: modelData.text
                            textStyle: Theme.bodyLarge
                            color: Theme.textOnSurfaceVariant
                        }
                    }
                }
            }
        }
    }
}

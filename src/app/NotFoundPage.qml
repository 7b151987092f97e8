import QtQuick
import QtQuick.Layouts
import Quillbox

// Shown for a location that matches no route; its only button leads to the
// start, from where the user goes home.
Rectangle {
    id: root
    objectName: "notFoundPage"
    property string location
    color: Theme.groupedCanvas

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16
        EmptyStateMessage {
            iconName: "explore_off"
            title: qsTr("Page not found")
            message: qsTr("There is nothing at this address.")
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }
        AppText {
            text: root.location
            textStyle: Theme.bodySmall
            color: Theme.textOnSurfaceVariant
            font.family: Theme.monoFamily
            horizontalAlignment: Text.AlignHCenter
            LayoutMirroring.enabled: false
            Layout.fillWidth: true
        }
        FilledButton {
            objectName: "notFoundHome"
            text: qsTr("Go to Home")
            iconName: "home"
            Layout.alignment: Qt.AlignHCenter
            onClicked: AppHost.router.go("/")
        }
    }
}

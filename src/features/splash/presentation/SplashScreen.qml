import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// Held on screen while the start-up task warms the library.
Rectangle {
    id: root
    objectName: "splashScreen"
    color: Theme.surface
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Loading Quillbox")

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 20
        AppLogo { size: 88; Layout.alignment: Qt.AlignHCenter }
        Text {
            text: "Quillbox"
            color: Theme.textOnSurface
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleLarge.size
            font.weight: Font.Medium
            Layout.alignment: Qt.AlignHCenter
        }
        BusyIndicator {
            running: true
            implicitWidth: 32
            implicitHeight: 32
            Layout.alignment: Qt.AlignHCenter
            Accessible.name: qsTr("Loading")
        }
    }
}

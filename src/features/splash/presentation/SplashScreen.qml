import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// Held on screen while the start-up task warms the library: the logo, a
// 16-pixel gap, the product name, a 24-pixel gap and a progress circle.
Rectangle {
    id: root
    objectName: "splashScreen"
    color: Theme.groupedCanvas
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Loading Quillbox")

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 0
        AppLogo { size: 88; Layout.alignment: Qt.AlignHCenter }
        AppText {
            text: "Quillbox"
            textStyle: Theme.headlineSmall
            wrapMode: Text.NoWrap
            Layout.topMargin: 16
            Layout.alignment: Qt.AlignHCenter
        }
        BusyIndicator {
            running: true
            implicitWidth: 40
            implicitHeight: 40
            Layout.topMargin: 24
            Layout.alignment: Qt.AlignHCenter
            Accessible.name: qsTr("Loading")
            contentItem: InlineSpinner {
                implicitWidth: 40
                implicitHeight: 40
                strokeWidth: 4
            }
        }
    }
}

import QtQuick
import Quillbox

// The running application: the splash screen while start-up runs, then the
// main screens.
Item {
    id: root
    readonly property bool starting: AppHost.startupTask ? AppHost.startupTask.running : true

    Loader {
        anchors.fill: parent
        sourceComponent: root.starting ? splash : home
    }
    Component { id: splash; SplashScreen { } }
    Component {
        id: home
        Rectangle {
            objectName: "homePlaceholder"
            color: Theme.surface
            Text {
                anchors.centerIn: parent
                text: qsTr("Your library is open.")
                color: Theme.textOnSurface
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge.size
            }
        }
    }
}

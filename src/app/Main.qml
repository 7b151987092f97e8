import QtQuick
import QtQuick.Window
import Quillbox

// The main window. Created hidden; the host shows it with its first frame.
Window {
    id: window
    objectName: "mainWindow"
    title: "Quillbox"
    x: 10
    y: 10
    width: 1280
    height: 720
    minimumWidth: 360
    minimumHeight: 480
    visible: false
    color: Theme.surface

    // While a retry runs after a failure, the failure screen stays up.
    readonly property bool showFailure: AppHost.state === AppHost.Failed
        || (AppHost.state === AppHost.Starting && AppHost.errorText !== "")

    WindowsCaptureDropZone {
        anchors.fill: parent
        LayoutMirroring.enabled: AppHost.rightToLeft
        LayoutMirroring.childrenInherit: true
        // The running application compiles and builds in the background
        // while the window already shows the splash, so the first frame
        // waits for nothing but the settings read.
        Loader {
            id: content
            objectName: "rootLoader"
            anchors.fill: parent
            asynchronous: true
            active: AppHost.state === AppHost.Running
            // By URL, so a screen's imports are compiled only when it shows.
            source: "AppRoot.qml"
        }
        Loader {
            objectName: "startSplashLoader"
            anchors.fill: parent
            active: !window.showFailure && content.status !== Loader.Ready
            sourceComponent: SplashScreen { }
        }
        Loader {
            objectName: "failureLoader"
            anchors.fill: parent
            active: window.showFailure
            source: "StartupFailureScreen.qml"
        }
    }
}

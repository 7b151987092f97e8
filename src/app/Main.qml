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
    color: Theme.groupedCanvas

    // While a retry runs after a failure, the failure screen stays up.
    readonly property bool showFailure: AppHost.state === AppHost.Failed
        || (AppHost.state === AppHost.Starting && AppHost.errorText !== "")

    Item {
        anchors.fill: parent
        LayoutMirroring.enabled: AppHost.rightToLeft
        LayoutMirroring.childrenInherit: true
        Loader {
            id: content
            objectName: "rootLoader"
            anchors.fill: parent
            sourceComponent: window.showFailure ? failureComponent
                : (AppHost.state === AppHost.Running ? appComponent : null)
        }
    }
    // Window-wide messages sit above every screen.
    Item {
        anchors.fill: parent
        LayoutMirroring.enabled: AppHost.rightToLeft
        LayoutMirroring.childrenInherit: true
        SnackbarHost { }
        ConfirmDialogHost { }
    }
    Component { id: failureComponent; StartupFailureScreen { } }
    Component { id: appComponent; AppRoot { } }
}

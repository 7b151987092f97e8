import QtQuick
import QtQuick.Window
import Quillbox

// The window the screenshot tool draws: the application's shell, or the
// gallery of shared controls, with the window-wide messages above.
Window {
    id: window
    property string page: "shell"
    width: 1200
    height: 860
    visible: true
    color: Theme.groupedCanvas

    Item {
        anchors.fill: parent
        LayoutMirroring.enabled: AppHost.rightToLeft
        LayoutMirroring.childrenInherit: true
        Loader {
            anchors.fill: parent
            active: window.page === "shell"
            sourceComponent: AppRoot { }
        }
        Loader {
            objectName: "galleryLoader"
            anchors.fill: parent
            active: window.page === "controls"
            source: "Gallery.qml"
        }
        // The shell brings its own message hosts; the gallery needs them too.
        Loader {
            anchors.fill: parent
            active: window.page === "controls"
            sourceComponent: Item {
                SnackbarHost { }
                ConfirmDialogHost { }
            }
        }
    }
}

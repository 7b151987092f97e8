import QtQuick
import Quillbox

// The running application: the router's pages, bottom to top (the shell is
// one of them), and the window's messages above them.
Item {
    id: root
    objectName: "appRoot"
    RouteStack {
        anchors.fill: parent
        model: AppHost.router ? AppHost.router.pages : null
        shellComponent: Component { AppShell { } }
    }
    // Window-wide messages sit above every screen; they belong to the window,
    // so a message shown as a screen closes stays on the one underneath.
    SnackbarHost { }
    ConfirmDialogHost { }
    CategoryPickerHost { }
    FileDialogHost { anchors.fill: parent }
}

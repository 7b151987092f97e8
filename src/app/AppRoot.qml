import QtQuick
import Quillbox

// The running application: the router's pages, bottom to top (the shell is
// one of them), and the window's messages above them.
Item {
    id: root
    objectName: "appRoot"
    // While a question or a sheet covers the screens, a screen reader
    // cannot wander off it into them.
    ModalContentScope {
        objectName: "screensScope"
        anchors.fill: parent
        // A node of its own, so that the screens are its to hand out.
        Accessible.role: Accessible.Client
        RouteStack {
            anchors.fill: parent
            model: AppHost.router ? AppHost.router.pages : null
            shellComponent: Component { AppShell { } }
        }
    }
    // Window-wide messages sit above every screen; they belong to the window,
    // so a message shown as a screen closes stays on the one underneath.
    // Return presses the focused button as Space does, and a closed popup
    // gives the focus back to its opener, everywhere in the window.
    KeyboardSupport { }
    ThemedToolTips { }
    SnackbarHost { }
    ConfirmDialogHost { id: confirmHost }
    CategoryPickerHost { id: pickerHost }
    FileDialogHost { id: fileHost; anchors.fill: parent }
    // The owner's password, asked for by the app lock over any screen.
    PasswordPromptDialog { }
    // When the lock comes down, what the window showed above the screens (a
    // message with its Undo, a question, a picker) goes with them: nothing of
    // the library stays over the lock screen, and nothing behind it can be
    // answered. A closed question answers no.
    Connections {
        target: AppHost.appLock
        function onLockedChanged() {
            if (!AppHost.appLock || !AppHost.appLock.locked)
                return
            AppMessages.hideSnackbar()
            // A drawn file dialog is cancelled: nothing is read or written
            // while the window is locked.
            fileHost.finish("")
            for (const host of [confirmHost, pickerHost]) {
                for (let i = 0; i < host.data.length; ++i) {
                    const popup = host.data[i]
                    if (popup && popup.opened === true && typeof popup.close === "function")
                        popup.close()
                }
            }
        }
    }
}

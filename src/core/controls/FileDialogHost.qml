import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Quillbox

// Shows the open and save dialogs that FileDialogs asks for and answers each
// request once: the chosen local file, or nothing when cancelled. Where Qt's
// FileDialog is the platform's own window (Windows) that one is used;
// elsewhere the window draws its own, in the app's colours and language.
Item {
    id: host
    objectName: "fileDialogHost"
    property int requestId: 0
    readonly property var dialog: FileDialogs.nativeDialogs ? nativeLoader.item : drawnLoader.item

    // Answers the request and closes the dialog if it is still shown (a
    // closing dialog's own answer then finds nothing to answer).
    function finish(file) {
        const id = host.requestId
        host.requestId = 0
        if (id !== 0)
            FileDialogs.answer(id, file)
        if (host.dialog && host.dialog.visible)
            host.dialog.close()
    }

    Connections {
        target: FileDialogs
        function onOpenRequested(id, title, nameFilters, startFolder) {
            host.show(id, title, nameFilters, 0, "", startFolder)
        }
        function onSaveRequested(id, title, suggestedName, nameFilters, extension, startFolder) {
            host.show(id, title, nameFilters, 2, suggestedName, startFolder)
        }
    }

    // `mode` is FileDialog's: 0 opens, 2 saves.
    function show(id, title, nameFilters, mode, suggestedName, startFolder) {
        const d = host.dialog
        // One dialog at a time: a new request cancels the one still open.
        if (d.visible)
            d.close()
        host.finish("")
        host.requestId = id
        d.title = title
        d.nameFilters = nameFilters
        d.fileMode = mode
        if (startFolder !== undefined && startFolder !== "")
            d.currentFolder = startFolder
        d.selectedFile = suggestedName.length > 0 ? d.currentFolder + "/" + encodeURIComponent(suggestedName) : ""
        if (!FileDialogs.nativeDialogs)
            d.nameText = suggestedName
        d.open()
    }

    // Only the dialog in use is made: the drawn one needs a QML module
    // that a Windows install does not carry.
    Loader {
        id: drawnLoader
        active: !FileDialogs.nativeDialogs
        sourceComponent: FilePickerDialog {
            objectName: "fileDialog"
            parent: Overlay.overlay
            onChosen: file => host.finish(file)
            onRejected: host.finish("")
        }
    }

    Loader {
        id: nativeLoader
        active: FileDialogs.nativeDialogs
        sourceComponent: FileDialog {
            objectName: "fileDialog"
            onAccepted: host.finish(selectedFile)
            onRejected: host.finish("")
        }
    }
}

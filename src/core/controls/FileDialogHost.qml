import QtQuick
import QtQuick.Dialogs
import Quillbox

// Draws the open and save dialogs that FileDialogs asks for and answers each
// request once: the chosen local file, or nothing when cancelled.
Item {
    id: host
    objectName: "fileDialogHost"
    property int requestId: 0

    // Answers the request and closes the dialog if it is still shown (a
    // closing dialog's own answer then finds nothing to answer).
    function finish(file) {
        const id = host.requestId
        host.requestId = 0
        if (id !== 0)
            FileDialogs.answer(id, file)
        if (dialog.visible)
            dialog.close()
    }

    Connections {
        target: FileDialogs
        function onOpenRequested(id, title, nameFilters, startFolder) {
            host.show(id, title, nameFilters, FileDialog.OpenFile, "", startFolder)
        }
        function onSaveRequested(id, title, suggestedName, nameFilters, extension) {
            host.show(id, title, nameFilters, FileDialog.SaveFile, suggestedName)
        }
    }

    function show(id, title, nameFilters, mode, suggestedName, startFolder) {
        // One dialog at a time: a new request cancels the one still open.
        if (dialog.visible)
            dialog.close()
        host.finish("")
        host.requestId = id
        dialog.title = title
        dialog.nameFilters = nameFilters
        dialog.fileMode = mode
        if (startFolder !== undefined && startFolder !== "")
            dialog.currentFolder = startFolder
        if (suggestedName.length > 0)
            dialog.selectedFile = dialog.currentFolder + "/" + encodeURIComponent(suggestedName)
        dialog.open()
    }

    FileDialog {
        id: dialog
        objectName: "fileDialog"
        onAccepted: host.finish(dialog.selectedFile)
        onRejected: host.finish("")
    }
}

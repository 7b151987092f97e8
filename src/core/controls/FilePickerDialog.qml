import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Quillbox

// The window's own file dialog, for desktops without a file chooser portal:
// drawn with the app's colours, texts and direction like every other dialog.
// Folders come first; a folder opens with a click or Return, a file is
// chosen with a double click or Return. The name field takes a name in the
// shown folder or a whole path ("~/" for the home folder).
Dialog {
    id: dialog
    // FileDialog's modes: 0 opens a file, 2 saves one.
    property int fileMode: 0
    readonly property bool saving: fileMode === 2
    property var nameFilters: []
    property int filterIndex: 0
    // The folder shown and the file chosen, as file URLs.
    property url currentFolder
    property url selectedFile
    // The patterns of the chosen filter, for the folder listing.
    readonly property var patterns: {
        const label = nameFilters.length > filterIndex ? nameFilters[filterIndex] : ""
        const found = label.match(/\(([^)]*)\)/)
        const list = found ? found[1].replace(/[\u2066-\u2069]/g, "").trim().split(/\s+/) : ["*"]
        return list.filter(p => p !== "")
    }
    // A file about to be overwritten: the next accept replaces it.
    property string replacing: ""
    // The name field (the suggested name when saving).
    property alias nameText: nameField.text
    signal chosen(url file)

    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 32 : 640, 640)
    height: Math.min(parent ? parent.height - 32 : 560, 560)
    padding: 0
    closePolicy: Popup.CloseOnEscape
    background: Rectangle { radius: 28; color: Theme.surfaceContainerHigh }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }

    function localPath(u) {
        const s = u.toString()
        return s.startsWith("file://") ? decodeURIComponent(s.substring(7)) : s
    }
    function openFolder(path) {
        folders.folder = "file://" + path.split("/").map(encodeURIComponent).join("/")
        dialog.currentFolder = folders.folder
        list.currentIndex = -1
    }
    function goUp() {
        const here = localPath(currentFolder)
        if (here === "/" || here === "")
            return
        const up = here.replace(/\/[^\/]*\/?$/, "")
        openFolder(up === "" ? "/" : up)
    }
    // The name field's text, or the highlighted file when the field is empty.
    function acceptTyped() {
        const typed = nameField.text
        if (typed.trim() === "")
            return
        let path = FileDialogs.typedPath(localPath(currentFolder), typed)
        if (FileDialogs.isFolder(path)) {
            nameField.text = ""
            openFolder(path)
            return
        }
        if (!saving && !FileDialogs.isFile(path))
            return
        // The extension the file gets anyway, so the question below sees it.
        const first = patterns.length > 0 ? patterns[0] : ""
        if (saving && first.startsWith("*.") && path.substring(path.lastIndexOf("/") + 1).indexOf(".") < 0)
            path += first.substring(1)
        // Saving over a file asks once, in the dialog itself.
        if (saving && FileDialogs.isFile(path) && replacing !== path) {
            replacing = path
            return
        }
        dialog.selectedFile = "file://" + path.split("/").map(encodeURIComponent).join("/")
        dialog.chosen(dialog.selectedFile)
    }
    function activate(index) {
        if (index < 0)
            return
        if (folders.isFolder(index)) {
            nameField.text = dialog.saving ? nameField.text : ""
            openFolder(folders.get(index, "filePath"))
        } else {
            nameField.text = folders.get(index, "fileName")
            acceptTyped()
        }
    }

    onAboutToShow: replacing = ""
    onOpened: {
        nameField.forceActiveFocus()
        nameField.selectAll()
    }
    onCurrentFolderChanged: if (folders.folder !== currentFolder) folders.folder = currentFolder

    header: AppText {
        LayoutMirroring.enabled: UiLanguage.rightToLeft
        text: dialog.title
        textStyle: Theme.headlineSmall
        padding: 24
        bottomPadding: 8
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    contentItem: ColumnLayout {
        LayoutMirroring.enabled: UiLanguage.rightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 24
            spacing: 4
            RowIconButton {
                objectName: "filePickerUp"
                iconName: "arrow_upward"
                tooltip: qsTr("Parent folder")
                onClicked: dialog.goUp()
            }
            // A path reads left to right in every language.
            AppText {
                objectName: "filePickerFolder"
                Layout.fillWidth: true
                text: "\u2066" + dialog.localPath(dialog.currentFolder) + "\u2069"
                color: Theme.textOnSurfaceVariant
                elide: Text.ElideMiddle
                wrapMode: Text.NoWrap
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            radius: 12
            color: Theme.surfaceContainerLowest
            clip: true
            ListView {
                id: list
                objectName: "filePickerList"
                anchors.fill: parent
                anchors.margins: 4
                currentIndex: -1
                activeFocusOnTab: true
                keyNavigationEnabled: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { Accessible.name: qsTr("Files") }
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Files")
                model: FolderListModel {
                    id: folders
                    showDirsFirst: true
                    showDotAndDotDot: false
                    showHidden: false
                    caseSensitive: false
                    sortCaseSensitive: false
                    nameFilters: dialog.patterns
                }
                Keys.onReturnPressed: dialog.activate(currentIndex)
                Keys.onEnterPressed: dialog.activate(currentIndex)
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Backspace || (event.key === Qt.Key_Up && (event.modifiers & Qt.AltModifier))) {
                        dialog.goUp()
                        event.accepted = true
                    }
                }
                delegate: ItemDelegate {
                    id: row
                    required property int index
                    required property string fileName
                    required property bool fileIsDir
                    width: ListView.view.width
                    height: 40
                    highlighted: ListView.isCurrentItem
                    Accessible.name: fileName
                    background: Rectangle {
                        radius: 8
                        color: row.highlighted ? Theme.secondaryContainer
                                               : row.hovered ? Qt.rgba(Theme.textOnSurface.r, Theme.textOnSurface.g,
                                                                       Theme.textOnSurface.b, 0.08)
                                                             : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: 12
                        Icon {
                            name: row.fileIsDir ? "folder" : "description"
                            size: 20
                            color: row.fileIsDir ? Theme.primary : Theme.textOnSurfaceVariant
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: row.fileName
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                            color: row.highlighted ? Theme.textOnSecondaryContainer : Theme.textOnSurface
                        }
                    }
                    onClicked: {
                        list.currentIndex = index
                        if (row.fileIsDir)
                            dialog.activate(index)
                        else
                            nameField.text = row.fileName
                    }
                    onDoubleClicked: dialog.activate(index)
                }
            }
            AppText {
                anchors.centerIn: parent
                visible: list.count === 0
                text: qsTr("No files here")
                color: Theme.textOnSurfaceVariant
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.preferredHeight: 52
            radius: 4
            color: "transparent"
            border.width: nameField.activeFocus ? 2 : 1
            border.color: nameField.activeFocus ? Theme.primary : Theme.outline
            TextField {
                id: nameField
                objectName: "filePickerName"
                anchors.fill: parent
                leftPadding: 16
                rightPadding: 16
                placeholderText: qsTr("File name")
                placeholderTextColor: Theme.textOnSurfaceVariant
                color: Theme.textOnSurface
                selectionColor: Theme.primary
                selectedTextColor: Theme.textOnPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge.size
                background: null
                Accessible.name: qsTr("File name")
                Keys.onReturnPressed: dialog.acceptTyped()
                Keys.onEnterPressed: dialog.acceptTyped()
                onTextChanged: dialog.replacing = ""
            }
        }
        AppText {
            objectName: "filePickerReplace"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: dialog.replacing !== ""
            text: visible ? qsTr("“%1” already exists. Choose Replace to save over it.")
                                .arg("\u2068" + dialog.replacing.substring(dialog.replacing.lastIndexOf("/") + 1) + "\u2069")
                          : ""
            color: Theme.error
        }
        SegmentedButton {
            objectName: "filePickerFilter"
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.fillWidth: true
            visible: dialog.nameFilters.length > 1
            showSelectedIcon: false
            Accessible.name: qsTr("Show")
            options: dialog.nameFilters.map((label, i) => ({ value: i, label: label }))
            selected: dialog.filterIndex
            onChanged: value => dialog.filterIndex = value
        }
    }

    footer: RowLayout {
        spacing: 8
        LayoutMirroring.enabled: UiLanguage.rightToLeft
        LayoutMirroring.childrenInherit: true
        Item { Layout.fillWidth: true }
        AppTextButton {
            objectName: "filePickerCancel"
            text: qsTr("Cancel")
            onClicked: dialog.reject()
            Layout.topMargin: 16
            Layout.bottomMargin: 24
        }
        FilledButton {
            objectName: "filePickerAccept"
            text: dialog.replacing !== "" ? qsTr("Replace") : dialog.saving ? qsTr("Save") : qsTr("Open")
            enabled: nameField.text.trim() !== ""
            onClicked: dialog.acceptTyped()
            Layout.rightMargin: 24
            Layout.topMargin: 16
            Layout.bottomMargin: 24
        }
    }
}

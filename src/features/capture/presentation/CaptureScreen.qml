import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// The full-window screen where a link that came from outside is saved: its
// address, a title looked up on the page, the category (proposed from the
// suggestions unless the capture named one), a warning when the category
// already holds the address, and one "Save". Saving goes back to the
// category whose screen made the capture, else home; cancelling goes home;
// either goes straight on to a capture that arrived meanwhile.
Rectangle {
    id: root
    objectName: "captureScreen"
    readonly property alias controller: capture
    // The waiting capture is let go once the screen has been drawn.
    property bool released: false
    color: Theme.groupedCanvas
    focus: true
    LayoutMirroring.enabled: UiLanguage.rightToLeft
    LayoutMirroring.childrenInherit: true

    CaptureController {
        id: capture
        categoryName: chosen.name
        onSaved: root.saved()
        onFailed: message => AppMessages.showAppSnackBar(message)
        onDuplicateQuestion: duplicateDialog.open()
        onCategoryCreated: quickSheet.close()
    }

    CategoryDetail {
        id: chosen
        categoryId: capture.categoryId
    }

    Component.onCompleted: begin()
    Component.onDestruction: capture.close()

    function begin() {
        released = false
        if (capture.start()) {
            Qt.callLater(focusTitle)
            Qt.callLater(propose)
        }
        // Without an address there is nothing to save: home, after this frame.
        afterFirstFrame.restart()
    }

    // The title takes the focus once the screen is up, unless a sheet or a
    // dialog opened first.
    function focusTitle() {
        if (!quickSheet.visible && !duplicateDialog.visible)
            titleField.focusField()
    }

    function afterFrame() {
        if (released)
            return
        released = true
        if (!capture.hasUrl) {
            Navigation.goNamed("home")
            return
        }
        capture.releasePending()
    }

    // The first suggestion becomes the category while the user chose none.
    function propose() {
        // The list is empty while it loads.
        const list = chips.suggestionList
        if (list.length > 0 && !capture.categoryChosen)
            capture.proposeCategory(list[0].id)
    }

    // Leaving by Alt+Left or the Back key cancels, as Escape does.
    function leave() { finish() }
    // Saved: the message says where to; a capture made on a category's
    // screen goes back to that screen.
    function saved() {
        if (chosen.name !== "")
            AppMessages.showAppSnackBar(qsTr("Saved to %1").arg(chosen.name), { tone: "success" })
        finish(capture.originCategoryId)
    }
    // Saved or cancelled: the next waiting capture, if one came, else the
    // category given, else home.
    function finish(returnTo) {
        capture.close()
        duplicateDialog.close()
        quickSheet.close()
        if (capture.hasNextCapture()) {
            begin()
            return
        }
        if (returnTo)
            Navigation.goNamed("category", { id: returnTo })
        else
            Navigation.goNamed("home")
    }

    function chooseCategory() {
        CategoryPicker.show({
            title: qsTr("Choose a category"),
            confirmLabel: qsTr("Select this folder"),
            allowTopLevel: false,
            blockedIds: []
        }, function(result) {
            if (result && !result.topLevel && result.categoryId)
                capture.selectCategory(result.categoryId)
        })
    }

    function showQuickCreateCategorySheet() {
        quickSheet.open()
    }

    Connections {
        target: root.Window.window
        function onFrameSwapped() {
            if (!root.released && afterFirstFrame.running)
                root.afterFrame()
        }
    }
    // Also when no frame is drawn at all (a hidden or minimised window).
    Timer {
        id: afterFirstFrame
        interval: 250
        onTriggered: root.afterFrame()
    }

    Keys.onEscapePressed: event => {
        root.finish()
        event.accepted = true
    }
    Keys.onPressed: event => {
        if (event.key === Qt.Key_S && (event.modifiers & Qt.ControlModifier)) {
            capture.save()
            event.accepted = true
        }
    }

    BusyIndicator {
        objectName: "captureWaiting"
        anchors.centerIn: parent
        visible: !capture.hasUrl
        running: visible
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: capture.hasUrl
        contentHeight: column.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ContentColumn {
            id: column
            width: flick.width
            height: layout.implicitHeight
            ColumnLayout {
                id: layout
                width: parent.width
                spacing: 20
                RowLayout {
                    spacing: 4
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    RowIconButton {
                        objectName: "captureCancel"
                        iconName: "close"
                        tooltip: qsTr("Cancel")
                        onClicked: root.finish()
                    }
                    PageHeading {
                        title: qsTr("Save link")
                        Layout.fillWidth: true
                        FilledButton {
                            objectName: "captureSave"
                            text: qsTr("Save")
                            enabled: !capture.saving && capture.categoryId !== ""
                            onClicked: capture.save()
                        }
                    }
                }

                // The address, with a spinner while its page is looked up.
                RowLayout {
                    objectName: "capturePreview"
                    spacing: 12
                    Layout.fillWidth: true
                    Item {
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 2
                        InlineSpinner {
                            objectName: "captureLoading"
                            anchors.fill: parent
                            visible: capture.loading
                        }
                        Icon {
                            anchors.centerIn: parent
                            name: "link"
                            size: 20
                            visible: !capture.loading
                            Accessible.ignored: true
                        }
                    }
                    AppText {
                        objectName: "captureUrl"
                        // An address reads left to right in either language.
                        text: "\u200E" + capture.displayUrl
                        textStyle: Theme.bodyMedium
                        color: Theme.textOnSurfaceVariant
                        wrapMode: Text.WrapAnywhere
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        // Starts where the row starts (the right in Arabic).
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        Accessible.name: capture.url
                    }
                }

                LinkTextField {
                    id: titleField
                    objectName: "captureTitle"
                    label: qsTr("Title")
                    text: capture.title
                    errorText: capture.titleError
                    Layout.fillWidth: true
                    onEdited: text => capture.editTitle(text)
                    onAccepted: capture.save()
                }

                // The category card: the choice, "Change", and a new category.
                Rectangle {
                    objectName: "captureCategoryCard"
                    Layout.fillWidth: true
                    implicitHeight: cardColumn.implicitHeight
                    radius: 20
                    color: Theme.groupedContainer
                    ColumnLayout {
                        id: cardColumn
                        width: parent.width
                        spacing: 0
                        RowLayout {
                            spacing: 16
                            Layout.fillWidth: true
                            Layout.margins: 16
                            CategoryAvatar {
                                iconKey: chosen.exists ? chosen.iconKey : ""
                                palette: Theme.dark !== undefined ? Theme.categoryPalette(chosen.exists ? chosen.colorHex : "")
                                                                  : null
                            }
                            ColumnLayout {
                                spacing: 2
                                Layout.fillWidth: true
                                AppText {
                                    text: qsTr("Category")
                                    textStyle: Theme.labelMedium
                                    color: Theme.textOnSurfaceVariant
                                    Layout.fillWidth: true
                                }
                                AppText {
                                    objectName: "captureCategoryName"
                                    text: chosen.exists ? chosen.name : qsTr("Choose a category")
                                    textStyle: Theme.bodyLarge
                                    color: chosen.exists ? Theme.textOnSurface : Theme.textOnSurfaceVariant
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    Layout.fillWidth: true
                                }
                            }
                            AppTextButton {
                                objectName: "captureChangeCategory"
                                text: qsTr("Change")
                                // Says which category it changes, as the card shows it.
                                Accessible.name: chosen.exists ? qsTr("Change category, %1").arg(chosen.name)
                                                               : qsTr("Choose a category")
                                onClicked: root.chooseCategory()
                            }
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 1
                            color: Theme.outlineVariant
                        }
                        ItemDelegate {
                            id: createRow
                            objectName: "captureCreateCategory"
                            Layout.fillWidth: true
                            implicitHeight: 56
                            focusPolicy: Qt.StrongFocus
                            Accessible.name: qsTr("Create a new category")
                            onClicked: root.showQuickCreateCategorySheet()
                            Keys.onReturnPressed: root.showQuickCreateCategorySheet()
                            Keys.onEnterPressed: root.showQuickCreateCategorySheet()
                            background: Rectangle {
                                radius: 16
                                color: createRow.hovered || createRow.visualFocus ? Theme.surfaceContainerHigh
                                                                                   : "transparent"
                                FocusRing { target: createRow }
                            }
                            contentItem: RowLayout {
                                spacing: 16
                                Item {
                                    Layout.preferredWidth: 40
                                    Layout.preferredHeight: 24
                                    Layout.leftMargin: 4
                                    Icon {
                                        anchors.centerIn: parent
                                        name: "create_new_folder"
                                        color: Theme.primary
                                    }
                                }
                                AppText {
                                    text: qsTr("Create a new category")
                                    textStyle: Theme.labelLarge
                                    color: Theme.primary
                                    Layout.fillWidth: true
                                }
                            }
                        }
                    }
                }

                CategorySuggestionChips {
                    id: chips
                    objectName: "captureSuggestions"
                    url: capture.url
                    selectedCategoryId: capture.categoryId
                    Layout.fillWidth: true
                    onCategorySelected: categoryId => capture.selectCategory(categoryId)
                    onSuggestionListChanged: root.propose()
                }

                WarningBanner {
                    objectName: "captureDuplicateBanner"
                    visible: capture.duplicate
                    message: qsTr("A link with this URL already exists in this category. Add it anyway?")
                    Layout.fillWidth: true
                }
            }
        }
    }

    Dialog {
        id: duplicateDialog
        objectName: "captureDuplicateDialog"
        property bool answered: false
        modal: true
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(root.width - 48, 400)
        padding: 24
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        focus: true
        // Adding a second copy is the step to think twice about: the
        // keyboard starts on Cancel, so a Return typed on the way answers no.
        onOpened: {
            answered = false
            duplicateCancelButton.forceActiveFocus(Qt.PopupFocusReason)
        }
        onClosed: answer(false)

        function answer(yes) {
            if (answered)
                return
            answered = true
            capture.answerDuplicate(yes)
            close()
        }

        background: Rectangle { radius: 28; color: Theme.surfaceContainerHigh }
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }
        header: AppText {
            LayoutMirroring.enabled: UiLanguage.rightToLeft
            text: qsTr("Duplicate link")
            textStyle: Theme.headlineSmall
            padding: 24
            bottomPadding: 0
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        contentItem: AppText {
            LayoutMirroring.enabled: UiLanguage.rightToLeft
            text: qsTr("A link with this URL already exists in this category. Add it anyway?")
            textStyle: Theme.bodyMedium
            color: Theme.textOnSurfaceVariant
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        footer: RowLayout {
            spacing: 8
            LayoutMirroring.enabled: UiLanguage.rightToLeft
            LayoutMirroring.childrenInherit: true
            Item { Layout.fillWidth: true }
            AppTextButton {
                id: duplicateCancelButton
                objectName: "captureDuplicateCancel"
                text: qsTr("Cancel")
                onClicked: duplicateDialog.answer(false)
                Layout.bottomMargin: 24
            }
            FilledButton {
                objectName: "captureDuplicateAddAnyway"
                text: qsTr("Add anyway")
                onClicked: duplicateDialog.answer(true)
                Layout.rightMargin: 24
                Layout.bottomMargin: 24
            }
        }
    }

    // The quick category sheet: a new top-level category, selected at once.
    Dialog {
        id: quickSheet
        objectName: "captureQuickSheet"
        modal: true
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(root.width - 48, 440)
        padding: 24
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onOpened: {
            nameField.text = ""
            capture.clearCategoryError()
            nameField.focusField()
        }
        onClosed: root.forceActiveFocus()

        function create() {
            capture.createCategory(nameField.text)
        }

        background: Rectangle { radius: 28; color: Theme.surfaceContainerHigh }
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }
        header: AppText {
            LayoutMirroring.enabled: UiLanguage.rightToLeft
            text: qsTr("New category")
            textStyle: Theme.headlineSmall
            padding: 24
            bottomPadding: 0
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        contentItem: ColumnLayout {
            spacing: 16
            LayoutMirroring.enabled: UiLanguage.rightToLeft
            LayoutMirroring.childrenInherit: true
            LinkTextField {
                id: nameField
                objectName: "captureQuickName"
                label: qsTr("Name")
                errorText: capture.categoryError
                Layout.fillWidth: true
                onEdited: value => text = value
                onAccepted: quickSheet.create()
            }
            RowLayout {
                Layout.fillWidth: true
                Item { Layout.fillWidth: true }
                FilledButton {
                    objectName: "captureQuickCreate"
                    text: qsTr("Create")
                    enabled: !capture.creatingCategory
                    onClicked: quickSheet.create()
                }
            }
        }
    }
}

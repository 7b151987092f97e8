import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// The full-window form that creates a link in a category or edits one.
// routeExtra: { categoryId } for a new link, { link } (a link map) to edit.
Rectangle {
    id: root
    objectName: "linkFormScreen"

    // Back, by the back button, Alt+Left or the Back key.
    function leave() {
        form.close()
        if (Navigation.available)
            Navigation.pop()
    }
    property var routeExtra
    readonly property alias controller: form
    readonly property bool editing: form.editing
    color: Theme.groupedCanvas

    LinkFormController {
        id: form
        onSaved: {
            form.close()
            if (Navigation.available)
                Navigation.pop()
        }
        onFailed: message => AppMessages.showAppSnackBar(message)
        onDuplicateFound: duplicateDialog.open()
    }

    Component.onCompleted: {
        form.load(routeExtra || ({}))
        // The URL field takes the focus on a new link, once the screen is shown.
        if (!form.editing)
            Qt.callLater(urlField.focusField)
    }
    Component.onDestruction: form.close()

    Keys.onPressed: event => {
        if ((event.key === Qt.Key_S && (event.modifiers & Qt.ControlModifier))) {
            form.save()
            event.accepted = true
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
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
                        objectName: "linkFormBack"
                        iconName: "arrow_back"
                        mirrorIconInRtl: true
                        // Qt's own wording for Back, from Qt's catalog.
                        readonly property string qtContext: "QShortcut"
                        tooltip: UiLanguage.language.length >= 0 ? qsTranslate(qtContext, "Back") : ""
                        onClicked: root.leave()
                    }
                    PageHeading {
                        title: root.editing ? qsTr("Edit link") : qsTr("New link")
                        Layout.fillWidth: true
                        FilledButton {
                            objectName: "linkFormSave"
                            text: root.editing ? qsTr("Save") : qsTr("Create")
                            enabled: !form.saving
                            onClicked: form.save()
                        }
                    }
                }
                LinkTextField {
                    id: urlField
                    objectName: "linkFormUrl"
                    label: qsTr("URL")
                    text: form.url
                    errorText: form.urlError
                    inputHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    Layout.fillWidth: true
                    onEdited: text => form.url = text
                    onAccepted: titleField.focusField()

                    // While the page is looked up: a spinner; then its icon.
                    InlineSpinner {
                        objectName: "linkFormFetching"
                        visible: form.fetching
                    }
                    Image {
                        objectName: "linkFormFavicon"
                        visible: !form.fetching && form.faviconPath !== "" && status === Image.Ready
                        width: visible ? 20 : 0
                        height: 20
                        sourceSize.width: 40
                        sourceSize.height: 40
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                        cache: false
                        source: form.faviconPath !== "" ? LinkActions.faviconSource(form.faviconPath) : ""
                        Accessible.ignored: true
                    }
                }
                LinkTextField {
                    id: titleField
                    objectName: "linkFormTitle"
                    label: qsTr("Title")
                    text: form.title
                    errorText: form.titleError
                    Layout.fillWidth: true
                    onEdited: text => form.editTitle(text)
                    onAccepted: descriptionField.focusField()
                }
                LinkTextField {
                    id: descriptionField
                    objectName: "linkFormDescription"
                    label: qsTr("Description (optional)")
                    text: form.description
                    multiline: true
                    minimumLines: 3
                    maximumLines: 6
                    Layout.fillWidth: true
                    onEdited: text => form.description = text
                }
                LinkSwitchRow {
                    objectName: "linkFormFavorite"
                    visible: root.editing
                    label: qsTr("Favorite")
                    iconName: "star_border"
                    value: form.favorite
                    onToggledTo: value => form.favorite = value
                    Layout.fillWidth: true
                }
            }
        }
    }

    Dialog {
        id: duplicateDialog
        objectName: "duplicateDialog"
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
            form.answerDuplicate(yes)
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
                objectName: "duplicateCancel"
                text: qsTr("Cancel")
                onClicked: duplicateDialog.answer(false)
                Layout.bottomMargin: 24
            }
            FilledButton {
                objectName: "duplicateAddAnyway"
                text: qsTr("Add anyway")
                onClicked: duplicateDialog.answer(true)
                Layout.rightMargin: 24
                Layout.bottomMargin: 24
            }
        }
    }
}

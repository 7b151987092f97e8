import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// The quick edit sheet of one link: title, category and favourite flag.
// Opened by LinkActions.showQuickEditSheet over the whole window; it may grow
// to the window's height.
Popup {
    id: sheet
    objectName: "linkQuickEditSheet"
    property var link: ({})
    readonly property alias controller: edit
    readonly property real available: parent ? parent.height : 600
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: parent ? Math.min(parent.width, 640) : 400
    height: Math.min(available, body.implicitHeight + topPadding + bottomPadding)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    topPadding: 8
    bottomPadding: 24
    leftPadding: 24
    rightPadding: 24

    LinkQuickEditController {
        id: edit
        onSaved: sheet.close()
        onFailed: message => AppMessages.showAppSnackBar(message)
    }
    Component.onCompleted: edit.load(link)
    onOpened: titleField.focusField()

    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }
    background: Rectangle {
        color: Theme.surfaceContainerLow
        radius: 28
        // Only the top corners are rounded: the sheet sits on the window's bottom.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }
    enter: Transition {
        NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; duration: Theme.mediumDuration; easing.type: Easing.OutCubic }
    }

    contentItem: Flickable {
        clip: true
        contentHeight: body.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        // Popups live in the window's overlay, outside the mirrored content.
        LayoutMirroring.enabled: UiLanguage.rightToLeft
        LayoutMirroring.childrenInherit: true
        ColumnLayout {
            id: body
            width: parent.width
            spacing: 16
            Rectangle {
                // Drag handle look, as bottom sheets have.
                width: 32
                height: 4
                radius: 2
                color: Theme.outlineVariant
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                Accessible.ignored: true
            }
            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                AppText {
                    text: qsTr("Quick edit")
                    textStyle: Theme.titleLarge
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                FilledButton {
                    objectName: "quickEditSave"
                    text: qsTr("Save")
                    enabled: !edit.saving
                    onClicked: edit.save()
                }
            }
            LinkTextField {
                id: titleField
                objectName: "quickEditTitle"
                label: qsTr("Title")
                text: edit.title
                errorText: edit.titleError
                Layout.fillWidth: true
                onEdited: text => edit.title = text
                onAccepted: edit.save()
            }
            AbstractButton {
                id: categoryCard
                objectName: "quickEditCategory"
                Layout.fillWidth: true
                implicitHeight: 64
                focusPolicy: Qt.StrongFocus
                readonly property string shownName: edit.categoryName !== "" ? edit.categoryName : "…"
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Category") + ", " + shownName
                onClicked: LinkActions.pickLinkCategory(edit.link, id => {
                    if (id)
                        edit.chooseCategory(id)
                })
                background: Rectangle {
                    radius: 16
                    color: Theme.surfaceContainerHigh
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: Theme.textOnSurface
                        opacity: categoryCard.down ? 0.10 : categoryCard.hovered ? 0.08 : 0
                    }
                    FocusRing { target: categoryCard; cornerRadius: 16 }
                }
                contentItem: RowLayout {
                    spacing: 16
                    Icon {
                        name: "folder"
                        size: 24
                        color: Theme.textOnSurfaceVariant
                        Layout.leftMargin: 16
                    }
                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: true
                        AppText {
                            text: qsTr("Category")
                            textStyle: Theme.labelMedium
                            color: Theme.textOnSurfaceVariant
                            Layout.fillWidth: true
                        }
                        AppText {
                            objectName: "quickEditCategoryName"
                            text: categoryCard.shownName
                            textStyle: Theme.bodyLarge
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                            Layout.fillWidth: true
                        }
                    }
                    Icon {
                        name: "chevron_right"
                        mirrorInRtl: true
                        size: 24
                        color: Theme.textOnSurfaceVariant
                        Layout.rightMargin: 12
                    }
                }
            }
            LinkSwitchRow {
                objectName: "quickEditFavorite"
                label: qsTr("Favorite")
                iconName: "star_border"
                value: edit.favorite
                onToggledTo: value => edit.favorite = value
                Layout.fillWidth: true
            }
        }
    }
}

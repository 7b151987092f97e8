import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// One link the check found wanting: a box to select it, its title, its
// address, why it is listed (and the new address of a moved link), and the
// actions on it: open, take the new address (moved only), move to Trash.
// Space toggles the selection.
CheckBox {
    id: row
    // The row of the results model.
    required property string linkId
    required property string title
    required property string url
    required property string group
    required property string reason
    required property int status
    required property string newUrl
    required property bool selected
    property string detail
    signal selectToggled(bool on)
    signal openRequested()
    signal updateRequested()
    signal trashRequested()

    property alias openButton: openButton
    property alias updateButton: updateButton
    property alias trashButton: trashButton

    checkable: false
    checked: selected
    padding: 0
    implicitHeight: Math.max(64, content.implicitHeight + 16)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.description: detail
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: selectToggled(!selected)
    onClicked: selectToggled(!selected)

    indicator: null
    background: Rectangle {
        radius: 12
        color: row.selected ? Theme.secondaryContainer : Theme.groupedContainer
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.textOnSurface
            opacity: row.down ? 0.10 : row.hovered ? 0.06 : 0
        }
        FocusRing { target: row; cornerRadius: 12 }
    }

    contentItem: RowLayout {
        id: content
        spacing: 12

        Rectangle {
            objectName: "linkCheckRowBox"
            width: 18
            height: 18
            radius: 3
            Layout.leftMargin: 14
            Layout.alignment: Qt.AlignVCenter
            color: row.selected ? Theme.primary : "transparent"
            border.width: 2
            border.color: row.selected ? Theme.primary : Theme.textOnSurfaceVariant
            Icon {
                anchors.centerIn: parent
                visible: row.selected
                name: "check"
                size: 16
                color: Theme.textOnPrimary
            }
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            AppText {
                objectName: "linkCheckRowTitle"
                text: row.title
                textStyle: Theme.bodyLarge
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }
            AppText {
                objectName: "linkCheckRowUrl"
                text: row.url
                textStyle: Theme.bodySmall
                color: Theme.textOnSurfaceVariant
                // An address reads left to right in every language.
                textFormat: Text.PlainText
                horizontalAlignment: row.LayoutMirroring.enabled ? Text.AlignRight : Text.AlignLeft
                LayoutMirroring.enabled: false
                wrapMode: Text.NoWrap
                elide: Text.ElideMiddle
                Layout.fillWidth: true
            }
            AppText {
                objectName: "linkCheckRowDetail"
                text: row.detail
                textStyle: Theme.bodyMedium
                color: row.group === "broken" ? Theme.error : Theme.textOnSurfaceVariant
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
            AppText {
                objectName: "linkCheckRowNewUrl"
                visible: row.group === "moved" && row.newUrl !== ""
                text: "→ " + row.newUrl
                textStyle: Theme.bodySmall
                color: Theme.primary
                textFormat: Text.PlainText
                horizontalAlignment: row.LayoutMirroring.enabled ? Text.AlignRight : Text.AlignLeft
                LayoutMirroring.enabled: false
                wrapMode: Text.NoWrap
                elide: Text.ElideMiddle
                Layout.fillWidth: true
            }
        }

        Row {
            spacing: 0
            Layout.rightMargin: 4
            Layout.alignment: Qt.AlignVCenter
            RowIconButton {
                id: openButton
                objectName: "linkCheckOpen"
                iconName: "open_in_new"
                mirrorIconInRtl: true
                tooltip: qsTr("Open link")
                onClicked: row.openRequested()
            }
            RowIconButton {
                id: updateButton
                objectName: "linkCheckUpdate"
                visible: row.group === "moved"
                iconName: "published_with_changes"
                tooltip: qsTr("Use the new address")
                onClicked: row.updateRequested()
            }
            RowIconButton {
                id: trashButton
                objectName: "linkCheckTrash"
                iconName: "delete_outline"
                tooltip: qsTr("Move to Trash")
                onClicked: row.trashRequested()
            }
        }
    }
}

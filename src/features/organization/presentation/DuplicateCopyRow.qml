import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// One copy of a duplicate group as a radio row: selected means this is the
// copy that stays. Its title, its category (with a star when it is a
// favourite) and when it was added; at the end the actions on this copy.
// Space chooses it; the arrow keys ask for the next or previous copy.
RadioButton {
    id: row
    // The type gives screen readers the role: Qt Quick keeps a
    // control's own role whatever Accessible.role says.
    indicator: null
    padding: 0
    checkable: false
    property var copy: ({})
    property bool selected: false
    property string addedText
    readonly property bool categoryKnown: (copy.categoryName || "") !== ""
    signal chosen()
    signal stepped(int delta)
    signal openRequested()
    signal moveRequested()
    signal deleteRequested()

    property alias openButton: openButton
    property alias moveButton: moveButton
    property alias deleteButton: deleteButton

    implicitHeight: Math.max(56, content.implicitHeight + 12)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: copy.title || ""
    Accessible.checkable: true
    Accessible.checked: selected
    // Readers take the checked state from the control itself.
    checked: selected
    Accessible.onPressAction: chosen()
    onClicked: chosen()
    Keys.onUpPressed: stepped(-1)
    Keys.onDownPressed: stepped(1)
    Keys.onLeftPressed: stepped(LayoutMirroring.enabled ? 1 : -1)
    Keys.onRightPressed: stepped(LayoutMirroring.enabled ? -1 : 1)

    background: Rectangle {
        radius: 12
        color: "transparent"
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.textOnSurface
            opacity: row.down ? 0.10 : row.hovered ? 0.08 : 0
        }
        FocusRing { target: row; cornerRadius: 12 }
    }

    contentItem: RowLayout {
        id: content
        spacing: 12

        Rectangle {
            objectName: "radioIndicator"
            width: 20
            height: 20
            radius: 10
            color: "transparent"
            border.width: 2
            border.color: row.selected ? Theme.primary : Theme.textOnSurfaceVariant
            Layout.leftMargin: 8
            Layout.alignment: Qt.AlignVCenter
            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                color: Theme.primary
                visible: row.selected
            }
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            AppText {
                objectName: "copyTitle"
                text: row.copy.title || ""
                textStyle: Theme.bodyLarge
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 4
                Layout.fillWidth: true
                Icon {
                    name: "folder"
                    size: 16
                }
                AppText {
                    objectName: "copyCategory"
                    text: row.categoryKnown ? row.copy.categoryName : qsTr("Unknown category")
                    textStyle: Theme.bodyMedium
                    color: Theme.textOnSurfaceVariant
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Layout.fillWidth: implicitWidth > width
                    Layout.maximumWidth: implicitWidth
                    Layout.minimumWidth: 0
                }
                Icon {
                    objectName: "copyFavorite"
                    visible: row.copy.isFavorite === true
                    name: "star"
                    filled: true
                    size: 16
                    color: Theme.primary
                    Accessible.ignored: false
                    Accessible.name: qsTr("Favorite")
                }
                Item { Layout.fillWidth: true }
            }
            AppText {
                objectName: "copyAdded"
                text: row.addedText
                textStyle: Theme.bodySmall
                color: Theme.textOnSurfaceVariant
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }

        // The actions sit close together, leaving the title the room.
        Row {
            spacing: 0
            RowIconButton {
                id: openButton
                objectName: "openCopy"
                iconName: "open_in_new"
                mirrorIconInRtl: true
                tooltip: qsTr("Open link")
                onClicked: row.openRequested()
            }
            RowIconButton {
                id: moveButton
                objectName: "moveCopy"
                iconName: "drive_file_move"
                tooltip: qsTr("Move")
                onClicked: row.moveRequested()
            }
            RowIconButton {
                id: deleteButton
                objectName: "deleteCopy"
                iconName: "delete_outline"
                tooltip: qsTr("Move to Trash")
                onClicked: row.deleteRequested()
            }
        }
    }
}

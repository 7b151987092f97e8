import QtQuick
import QtQuick.Layouts
import Quillbox

// Centred in its space: an icon in a 64-pixel circle, the title and an
// optional message. With a category palette the circle takes its colours.
Item {
    id: root
    property string iconName: "folder_open"
    property string title
    property string message
    property var palette: null
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(root.width - 32, 360)
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 64
            height: 64
            radius: 32
            color: root.palette ? root.palette.container : Theme.surfaceContainerHigh
            Accessible.ignored: true
            Icon {
                anchors.centerIn: parent
                name: root.iconName
                size: 32
                color: root.palette ? root.palette.accent : Theme.textOnSurfaceVariant
            }
        }
        AppText {
            objectName: "emptyTitle"
            text: root.title
            textStyle: Theme.itemTitle
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        AppText {
            visible: root.message !== ""
            text: root.message
            textStyle: Theme.bodyMedium
            color: Theme.textOnSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 280
            Layout.fillWidth: true
        }
    }
}

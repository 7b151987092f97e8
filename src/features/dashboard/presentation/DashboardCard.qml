import QtQuick
import Quillbox

// One card of the dashboard: a title line in the primary colour with, when
// an action label is given, a text button at its end ("See all"), and the
// card's content below it.
Column {
    id: root
    property string title
    property string actionLabel
    default property alias content: body.data
    signal action()
    width: parent ? parent.width : implicitWidth
    spacing: 0

    Item {
        objectName: "cardHeader"
        width: parent.width
        height: Math.max(48, titleText.implicitHeight + 16)
        AppText {
            id: titleText
            objectName: "cardTitle"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: actionButton.visible ? actionButton.left : parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textStyle: Theme.titleSmall
            color: Theme.primary
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AppTextButton {
            id: actionButton
            objectName: "seeAll"
            visible: root.actionLabel !== ""
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: root.actionLabel
            // Four buttons read the same; the card's title tells them apart.
            Accessible.description: root.title
            onClicked: root.action()
        }
    }
    Column {
        id: body
        width: parent.width
    }
}

import QtQuick
import Quillbox

// A card in a dashboard strip that can be tapped: a leading picture, a star
// for favourites, the title and an optional one-line subtitle. The title
// takes up to 4 lines without a subtitle and 2 with one, and is cut short
// with an ellipsis when the tile has no room for more.
Item {
    id: root
    property string title
    property string subtitle
    property bool favorite: false
    default property alias leading: picture.data
    signal tapped()

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: {
        UiLanguage.language
        let name = title
        if (favorite)
            name += ", " + qsTranslate("Dashboard", "Favorite")
        if (subtitle !== "")
            name += ", " + subtitle.replace("\u200E", "")
        return name
    }
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Theme.groupedContainer
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.textOnSurface
            opacity: pointer.pressed ? 0.10 : pointer.containsMouse ? 0.08 : 0
        }
    }
    MouseArea {
        id: pointer
        objectName: "tileTapArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }

    Item {
        id: picture
        objectName: "tilePicture"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 12
        anchors.topMargin: 10
        width: 32
        height: 32
    }
    Icon {
        id: star
        objectName: "tileStar"
        visible: root.favorite
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: 12
        anchors.topMargin: 10
        name: "star"
        filled: true
        size: 18
        color: Theme.primary
        Accessible.ignored: false
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTranslate("Dashboard", "Favorite")
    }
    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: picture.bottom
        anchors.bottom: parent.bottom
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 6
        anchors.bottomMargin: 8
        spacing: 2
        AppText {
            id: titleText
            objectName: "tileTitle"
            width: parent.width
            // Elided at the lines that fit as well as at the line limit.
            height: Math.min(implicitHeight, parent.height - (subtitleText.visible ? subtitleText.height + parent.spacing : 0))
            text: root.title
            textStyle: Theme.titleSmall
            maximumLineCount: root.subtitle !== "" ? 2 : 4
            elide: Text.ElideRight
        }
        AppText {
            id: subtitleText
            objectName: "tileSubtitle"
            visible: root.subtitle !== ""
            width: parent.width
            text: root.subtitle
            textStyle: Theme.bodySmall
            color: Theme.textOnSurfaceVariant
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
    FocusRing {
        keyboardFocus: root.activeFocus
        cornerRadius: 16
    }
}

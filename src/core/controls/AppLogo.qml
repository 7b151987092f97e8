import QtQuick
import Quillbox

// The product mark: a rounded tile in the primary colour holding a bookmark.
Item {
    id: root
    property real size: 88
    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    Accessible.role: Accessible.Graphic
    Accessible.name: "Quillbox"

    Rectangle {
        anchors.fill: parent
        radius: root.size * 0.28
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(Theme.primary, Theme.dark ? 1.0 : 1.3) }
            GradientStop { position: 1.0; color: Theme.primary }
        }
    }
    Icon {
        anchors.centerIn: parent
        name: "bookmarks"
        size: root.size * 0.56
        color: Theme.textOnPrimary
    }
}

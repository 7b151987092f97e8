import QtQuick
import Quillbox

// In place of a row's avatar while the row is selected: a 40-pixel primary
// square (radius 12) or circle with a check mark in on-primary.
Rectangle {
    property bool circle: false
    width: 40
    height: 40
    radius: circle ? 20 : 12
    color: Theme.primary
    Accessible.ignored: true
    Icon {
        anchors.centerIn: parent
        name: "check"
        size: 24
        color: Theme.textOnPrimary
    }
}

import QtQuick
import Quillbox

// A 2-pixel primary border over `target` while it holds the keyboard focus
// and the user moves with the keyboard (Qt's visualFocus); never during
// pointer use. Takes no focus itself.
Rectangle {
    id: ring
    property Item target: parent
    property real cornerRadius: 8
    // Set by controls whose visualFocus Qt tracks (Qt Quick Controls).
    property bool keyboardFocus: target && target.visualFocus !== undefined ? target.visualFocus : false
    anchors.fill: parent
    radius: cornerRadius
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
    visible: keyboardFocus
    z: 100
    Accessible.ignored: true
    activeFocusOnTab: false
}

import QtQuick
import QtQuick.Controls

// The scroll bar of every scrolling screen. A pointer's control: the
// keyboard scrolls by moving the focus, so Tab passes it by, and a screen
// reader meets it under the name the desktop's own scroll bars carry.
ScrollBar {
    focusPolicy: Qt.NoFocus
    activeFocusOnTab: false
    // Qt names scroll bars focusable for readers unless told otherwise.
    Accessible.focusable: false
    Accessible.name: orientation === Qt.Horizontal ? qsTr("Horizontal scroll bar") : qsTr("Vertical scroll bar")
}

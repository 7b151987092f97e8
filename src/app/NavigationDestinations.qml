pragma Singleton
import QtQuick

// The shell's destinations, in branch order.
QtObject {
    function labelAt(index) {
        switch (index) {
        case 0: return qsTr("Home")
        case 1: return qsTr("Dashboard")
        default: return qsTr("Settings")
        }
    }
    readonly property var icons: ["folder", "dashboard", "settings"]
}

import QtQuick
import QtQuick.Controls
import Quillbox

// The sync button of the home screen's title bar. Absent where this build
// cannot reach Google Drive; a small spinner while a sign-in, sign-out or
// sync runs; otherwise a button that syncs now and then says how it went.
// Signed out it shows a cloud, and pressing it says to connect Google Drive
// first; after a failed sync it shows the problem in the error colour.
Item {
    id: root
    // What the button shows and runs: its own model of the engine's sync
    // controller, or a stand-in with the same properties.
    property var state: ownState
    readonly property bool busy: !!state && state.busy
    readonly property bool failed: !!state && state.status === "failed"
    readonly property bool signedIn: !!state && state.signedIn
    // "busy", "failed", "ready" (signed in) or "signedOut".
    readonly property string mode: busy ? "busy" : failed ? "failed" : signedIn ? "ready" : "signedOut"
    readonly property string tooltip: mode === "busy" ? qsTr("Syncing…")
                                    : mode === "failed" ? qsTr("Sync failed. Please try again.")
                                    : mode === "ready" ? qsTr("Sync now")
                                    : qsTr("Connect Google Drive")
    readonly property string iconName: mode === "failed" ? "sync_problem" : mode === "ready" ? "sync" : "cloud_queue"

    visible: !!state && state.available
    implicitWidth: 40
    implicitHeight: 40
    // The tab order passes through the button inside.
    activeFocusOnTab: false

    SyncSectionModel {
        id: ownState
    }

    function press() {
        if (root.visible && !root.busy && root.state)
            root.state.syncNow()
    }

    RowIconButton {
        id: button
        objectName: "syncActionButton"
        anchors.fill: parent
        visible: !root.busy
        iconName: root.iconName
        iconColor: root.failed ? Theme.error : Theme.textOnSurfaceVariant
        tooltip: root.tooltip
        onClicked: root.press()
    }

    Item {
        objectName: "syncActionBusy"
        anchors.fill: parent
        visible: root.busy
        Accessible.role: Accessible.ProgressBar
        Accessible.name: root.tooltip
        ToolTip.visible: busyHover.hovered
        ToolTip.text: root.tooltip
        ToolTip.delay: 500
        HoverHandler { id: busyHover }
        InlineSpinner {
            anchors.centerIn: parent
            visible: parent.visible
        }
    }
}

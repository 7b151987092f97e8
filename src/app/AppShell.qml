import QtQuick
import QtQuick.Layouts
import Quillbox

// Frames the three main areas. Each branch keeps its own stack, alive while
// another shows. At 600 and wider a navigation rail on the leading side;
// below, a bottom navigation bar. Ctrl+F opens search from any branch.
Item {
    id: shell
    objectName: "appShell"
    readonly property Router router: AppHost.router
    readonly property bool wide: Theme.isMediumOrWider(width)
    readonly property Item currentStack: branches.itemAt(router ? router.currentBranch : 0)

    // Alt+Left and the Back key from the navigation itself go back in the
    // shown branch (the screens take these keys first).
    Keys.onPressed: event => {
        const mods = event.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)
        if ((event.key === Qt.Key_Back || (event.key === Qt.Key_Left && mods === Qt.AltModifier))
                && router && router.canPop()) {
            router.pop()
            event.accepted = true
        }
    }

    Rectangle {
        id: rail
        objectName: "navigationRail"
        visible: shell.wide
        // At least 80, wider when a label needs it (longer Arabic labels).
        width: Math.max(80, railLabels.advanceWidth(NavigationDestinations.labelAt(0)) + 24,
                        railLabels.advanceWidth(NavigationDestinations.labelAt(1)) + 24,
                        railLabels.advanceWidth(NavigationDestinations.labelAt(2)) + 24, AppHost.language ? 0 : 0)
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        color: Theme.surfaceContainer
        Accessible.role: Accessible.PageTabList
        Accessible.name: qsTr("Main navigation")
        Column {
            y: 16
            width: parent.width
            spacing: 12
            Repeater {
                model: 3
                NavigationItem {
                    required property int index
                    objectName: "railItem" + index
                    branch: index
                    width: rail.width
                    selected: shell.router && shell.router.currentBranch === index
                    onClicked: shell.router.selectBranch(index)
                }
            }
        }
    }

    FontMetrics {
        id: railLabels
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium.size
        font.weight: Font.DemiBold
    }

    // The branches sit inside the app-lock notice listener, so a notice that
    // the lock was turned off shows over whichever branch is visible.
    AppLockNoticeListener {
        id: content
        objectName: "appLockNoticeListener"
        controller: AppHost.appLock
        anchors.top: parent.top
        anchors.bottom: shell.wide ? parent.bottom : bar.top
        anchors.left: shell.wide ? rail.right : parent.left
        anchors.right: parent.right
        Repeater {
            id: branches
            model: 3
            RouteStack {
                required property int index
                objectName: "branch" + index
                anchors.fill: parent
                model: shell.router ? shell.router.branch(index) : null
                visible: shell.router && shell.router.currentBranch === index
                focus: visible
            }
        }
    }

    Rectangle {
        id: bar
        objectName: "navigationBar"
        visible: !shell.wide
        height: visible ? 80 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        color: Theme.surfaceContainer
        Accessible.role: Accessible.PageTabList
        Accessible.name: qsTr("Main navigation")
        RowLayout {
            anchors.fill: parent
            anchors.topMargin: 8
            spacing: 0
            Repeater {
                model: 3
                NavigationItem {
                    required property int index
                    objectName: "barItem" + index
                    branch: index
                    selected: shell.router && shell.router.currentBranch === index
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onClicked: shell.router.selectBranch(index)
                }
            }
        }
    }

    // Only inside the shell: full-window routes hide it, and the shortcut
    // with it.
    Shortcut {
        objectName: "searchShortcut"
        sequence: "Ctrl+F"
        autoRepeat: true
        enabled: shell.visible && shell.router && shell.router.shellOnTop
        onActivated: shell.router.pushNamed("search")
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// Links that point to the same address, in groups, worst first. Each group
// proposes the copy to keep; its button moves the others to the trash with
// undo, and each copy can be opened, moved or trashed on its own. The switch
// narrows the groups to copies filed in the same category. Escape or the
// back button leaves.
Rectangle {
    id: root
    objectName: "duplicatesScreen"
    color: Theme.groupedCanvas
    focus: true
    LayoutMirroring.enabled: UiLanguage.rightToLeft
    LayoutMirroring.childrenInherit: true

    property alias controller: controller
    property alias groupList: groupList
    property alias withinSwitch: withinSwitch
    readonly property bool expanded: Theme.isExpandedLayout(Window.width > 0 ? Window.width : width)
    readonly property real sidePadding: UiRules.sidePadding(width, expanded)

    DuplicatesScreenController {
        id: controller
        objectName: "duplicatesController"
        // A card that held the focus may be gone with its group: the screen
        // takes it back so the keyboard still works.
        onStateChanged: focusBack.restart()
    }
    // A timer rather than Qt.callLater: it closes with the screen.
    Timer {
        id: focusBack
        interval: 0
        onTriggered: root.keepFocusInside()
    }

    function leave() {
        Navigation.pop()
    }
    function keepFocusInside() {
        for (let item = Window.activeFocusItem; item; item = item.parent)
            if (item === root)
                return
        root.forceActiveFocus()
    }
    // Keeps the control that the keyboard reached in sight.
    KeyboardFocusInView { flickable: groupList }
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: leave()

    Column {
        id: head
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: root.sidePadding
        anchors.rightMargin: root.sidePadding
        topPadding: 16
        bottomPadding: 8
        spacing: 8

        RowLayout {
            width: parent.width
            spacing: 4
            RowIconButton {
                objectName: "duplicatesBack"
                iconName: "arrow_back"
                mirrorIconInRtl: true
                tooltip: qsTr("Back")
                onClicked: root.leave()
            }
            PageHeading {
                title: qsTr("Duplicate links")
                Layout.fillWidth: true
            }
        }
        LinkSwitchRow {
            id: withinSwitch
            objectName: "duplicatesWithinSwitch"
            width: parent.width
            label: qsTr("Only within the same category")
            value: controller.withinCategories
            onToggledTo: v => controller.withinCategories = v
        }
    }
    Rectangle {
        id: divider
        objectName: "duplicatesDivider"
        anchors.top: head.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: Theme.outlineVariant
    }

    Item {
        id: body
        anchors.top: divider.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        BusyIndicator {
            objectName: "duplicatesLoading"
            anchors.centerIn: parent
            visible: controller.state === "loading"
            running: visible
            Accessible.name: qsTr("Looking for duplicates")
        }

        EmptyStateMessage {
            objectName: "duplicatesError"
            anchors.fill: parent
            visible: controller.state === "failed"
            iconName: "error_outline"
            title: qsTr("Something went wrong")
        }

        EmptyStateMessage {
            objectName: "duplicatesEmpty"
            anchors.fill: parent
            visible: controller.state === "empty"
            iconName: "done_all"
            title: qsTr("No duplicates found")
            message: controller.withinCategories
                     ? qsTr("No category holds the same link twice. Turn this off to also see copies filed in different categories.")
                     : qsTr("Every link in your library is unique.")
        }

        ListView {
            id: groupList
            objectName: "duplicatesList"
            anchors.fill: parent
            visible: controller.state === "groups"
            model: controller.groups
            clip: true
            spacing: 12
            // Tab moves through the cards' controls; the list itself takes no focus.
            keyNavigationEnabled: false
            activeFocusOnTab: false
            boundsBehavior: Flickable.DragOverBounds
            ScrollBar.vertical: AppScrollBar { }
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Duplicate links")
            // Cards just out of sight exist already, so Tab can move on to them.
            cacheBuffer: 2000
            readonly property real cardWidth: Math.max(0, width - 2 * root.sidePadding)

            header: Item {
                width: groupList.width
                height: summary.implicitHeight + 32
                AppText {
                    id: summary
                    objectName: "duplicatesSummary"
                    x: root.sidePadding
                    y: 20
                    width: groupList.cardWidth
                    textStyle: Theme.labelLarge
                    color: Theme.primary
                    text: {
                        UiLanguage.language
                        controller.groupCount
                        controller.extraCopies
                        return controller.summaryText()
                    }
                }
            }
            footer: Item { width: groupList.width; height: 24 }

            delegate: DuplicateGroupCard {
                x: root.sidePadding
                width: groupList.cardWidth
                controller: root.controller
            }
        }
    }
}

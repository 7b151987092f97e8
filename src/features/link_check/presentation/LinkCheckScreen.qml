import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// Asks saved links whether they still answer. The user picks every link or
// one category (with those below it) and starts the check; a bar counts the
// links checked, with Cancel. The links found wanting are listed by group
// (broken, moved, unreachable) under a line that counts the fine ones; each
// can be opened, moved to Trash with undo, and a moved one can take its new
// address; several can be selected for the same actions at once. The last
// results stay until the next check. Escape or the back button leaves.
Rectangle {
    id: root
    objectName: "linkCheckScreen"
    color: Theme.groupedCanvas
    focus: true
    LayoutMirroring.enabled: UiLanguage.rightToLeft
    LayoutMirroring.childrenInherit: true

    property alias controller: controller
    property alias resultList: resultList
    property alias scopeBox: scopeBox
    readonly property bool expanded: Theme.isExpandedLayout(Window.width > 0 ? Window.width : width)
    readonly property real sidePadding: UiRules.sidePadding(width, expanded)
    readonly property bool checking: controller.state === "checking"

    LinkCheckController {
        id: controller
        objectName: "linkCheckController"
        // A row that held the focus may be gone: the screen takes it back.
        onResultsChanged: focusBack.restart()
    }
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
    function openLinks(links) {
        for (let i = 0; i < links.length; ++i)
            LinkActions.openLink(links[i])
    }
    KeyboardFocusInView { flickable: resultList }
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: {
        if (controller.selectedCount > 0)
            controller.clearSelection()
        else
            leave()
    }

    Column {
        id: head
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: root.sidePadding
        anchors.rightMargin: root.sidePadding
        topPadding: 16
        bottomPadding: 12
        spacing: 12

        RowLayout {
            width: parent.width
            spacing: 4
            RowIconButton {
                objectName: "linkCheckBack"
                iconName: "arrow_back"
                mirrorIconInRtl: true
                tooltip: qsTr("Back")
                onClicked: root.leave()
            }
            PageHeading {
                title: qsTr("Check links")
                Layout.fillWidth: true
            }
        }

        Flow {
            width: parent.width
            spacing: 12
            ComboBox {
                id: scopeBox
                objectName: "linkCheckScope"
                width: Math.min(360, head.width)
                enabled: !root.checking
                model: controller.scopeNames
                currentIndex: controller.scopeIndex
                onActivated: index => controller.scopeIndex = index
                Accessible.name: qsTr("Links to check")
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge.size
                contentItem: AppText {
                    leftPadding: 12
                    rightPadding: scopeBox.indicator.width + 8
                    text: scopeBox.displayText
                    textStyle: Theme.bodyLarge
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    opacity: scopeBox.enabled ? 1 : 0.38
                }
                background: Rectangle {
                    implicitHeight: 40
                    implicitWidth: 200
                    radius: 8
                    color: Theme.groupedContainer
                    border.width: 1
                    border.color: Theme.outline
                    FocusRing { target: scopeBox; cornerRadius: 8 }
                }
                // The list in the theme's colours rather than the style's.
                delegate: ItemDelegate {
                    required property string modelData
                    required property int index
                    width: scopeBox.width
                    highlighted: scopeBox.highlightedIndex === index
                    contentItem: AppText {
                        text: modelData
                        textStyle: Theme.bodyLarge
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                    background: Rectangle {
                        color: highlighted ? Theme.secondaryContainer : "transparent"
                    }
                }
                popup.background: Rectangle {
                    radius: 8
                    color: Theme.surfaceContainer
                    border.width: 1
                    border.color: Theme.outlineVariant
                }
            }
            FilledButton {
                objectName: "linkCheckStart"
                text: qsTr("Check links")
                iconName: "link_off"
                enabled: !root.checking && controller.state !== "loading"
                onClicked: controller.start()
            }
        }

        // The check under way: how far it is, and the way to stop it.
        RowLayout {
            objectName: "linkCheckProgressRow"
            visible: root.checking
            width: parent.width
            spacing: 12
            ColumnLayout {
                spacing: 6
                Layout.fillWidth: true
                AppText {
                    objectName: "linkCheckProgressText"
                    text: controller.progressText(controller.checkedCount, controller.totalCount, UiLanguage.language)
                    textStyle: Theme.bodyMedium
                    color: Theme.textOnSurfaceVariant
                    Layout.fillWidth: true
                }
                ProgressBar {
                    id: bar
                    objectName: "linkCheckProgress"
                    from: 0
                    to: Math.max(1, controller.totalCount)
                    value: controller.checkedCount
                    Layout.fillWidth: true
                    Accessible.name: qsTr("Checking links")
                    background: Rectangle {
                        implicitHeight: 4
                        radius: 2
                        color: Theme.surfaceContainerHighest
                    }
                    contentItem: Item {
                        implicitHeight: 4
                        Rectangle {
                            width: bar.visualPosition * parent.width
                            height: parent.height
                            radius: 2
                            color: Theme.primary
                        }
                    }
                }
            }
            AppTextButton {
                objectName: "linkCheckCancel"
                text: qsTr("Cancel")
                enabled: !controller.cancelling
                onClicked: controller.cancel()
            }
        }
    }
    Rectangle {
        id: divider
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
        anchors.bottom: selectionBar.visible ? selectionBar.top : parent.bottom

        EmptyStateMessage {
            objectName: "linkCheckIdle"
            anchors.fill: parent
            visible: controller.state === "idle"
            iconName: "link"
            title: qsTr("No check yet")
            message: qsTr("Checking asks each saved web address whether it still answers. Nothing is sent until you start.")
        }

        // Not one host name could be looked up: nothing is said about the
        // links, and none is offered for the trash.
        EmptyStateMessage {
            objectName: "linkCheckOffline"
            anchors.fill: parent
            visible: controller.state === "offline"
            iconName: "wifi_off"
            title: qsTr("You seem to be offline")
            message: qsTr("No web address could be reached by its name. Connect to the internet and check again.")
        }

        EmptyStateMessage {
            objectName: "linkCheckAllFine"
            anchors.fill: parent
            visible: controller.state === "results" && resultList.count === 0
            iconName: "done_all"
            title: qsTr("Every checked link works")
            message: controller.summaryText(controller.revision, UiLanguage.language)
        }

        ListView {
            id: resultList
            objectName: "linkCheckList"
            anchors.fill: parent
            visible: count > 0 && controller.state !== "offline"
            model: controller.rows
            clip: true
            spacing: 8
            keyNavigationEnabled: false
            activeFocusOnTab: false
            boundsBehavior: Flickable.DragOverBounds
            ScrollBar.vertical: AppScrollBar { }
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Links that need attention")
            cacheBuffer: 2000
            readonly property real rowWidth: Math.max(0, width - 2 * root.sidePadding)

            header: Item {
                width: resultList.width
                height: summary.implicitHeight + 28
                AppText {
                    id: summary
                    objectName: "linkCheckSummary"
                    x: root.sidePadding
                    y: 16
                    width: resultList.rowWidth
                    textStyle: Theme.bodyMedium
                    color: Theme.textOnSurfaceVariant
                    text: controller.summaryText(controller.revision, UiLanguage.language)
                }
            }
            footer: Item { width: resultList.width; height: 24 }

            section.property: "group"
            section.criteria: ViewSection.FullString
            section.delegate: SectionHeader {
                required property string section
                objectName: "linkCheckSection_" + section
                width: resultList.width
                horizontalPadding: root.sidePadding + 4
                topPadding: 12
                bottomPadding: 4
                title: controller.groupTitle(section, UiLanguage.language)
                trailingText: section === "broken" ? controller.brokenCount
                            : section === "moved" ? controller.movedCount : controller.unreachableCount
            }

            delegate: LinkCheckRow {
                objectName: "linkCheckRow_" + linkId
                x: root.sidePadding
                width: resultList.rowWidth
                detail: controller.detailText(group, reason, status, UiLanguage.language)
                onSelectToggled: on => controller.setSelected(linkId, on)
                onOpenRequested: LinkActions.openLink({ id: linkId, url: url, title: title })
                onUpdateRequested: controller.updateAddress(linkId)
                onTrashRequested: controller.trash(linkId)
            }
        }
    }

    // Actions on the selected rows.
    Rectangle {
        id: selectionBar
        objectName: "linkCheckSelectionBar"
        visible: controller.selectedCount > 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: selectionFlow.implicitHeight + 16
        color: Theme.surfaceContainer
        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: 1
            color: Theme.outlineVariant
        }
        Flow {
            id: selectionFlow
            x: root.sidePadding
            y: 8
            width: parent.width - 2 * root.sidePadding
            spacing: 4
            AppText {
                objectName: "linkCheckSelectedCount"
                height: 40
                verticalAlignment: Text.AlignVCenter
                rightPadding: 8
                leftPadding: 8
                text: qsTr("%n selected", "", controller.selectedCount)
                textStyle: Theme.labelLarge
            }
            AppTextButton {
                objectName: "linkCheckOpenSelected"
                text: qsTr("Open")
                onClicked: root.openLinks(controller.selectedLinks())
            }
            AppTextButton {
                objectName: "linkCheckUpdateSelected"
                visible: controller.selectedMovedCount > 0
                text: qsTr("Use new addresses")
                onClicked: controller.updateSelected()
            }
            AppTextButton {
                objectName: "linkCheckTrashSelected"
                text: qsTr("Move to Trash")
                onClicked: controller.trashSelected()
            }
            AppTextButton {
                objectName: "linkCheckClearSelection"
                text: qsTr("Clear selection")
                onClicked: controller.clearSelection()
            }
        }
    }
}

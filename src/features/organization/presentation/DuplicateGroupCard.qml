import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// One group of copies of the same address: the site's icon and host, the
// number of copies, one radio row per copy (oldest first), the button that
// keeps the selected copy and trashes the others, and the one that merges
// the copies into one after asking which stays and where.
Rectangle {
    id: card
    required property int index
    required property string identity
    required property int count
    required property int otherCount
    required property string host
    required property string faviconPath
    required property string keeperId
    required property var copies
    property DuplicatesScreenController controller
    objectName: "duplicateCard_" + index
    implicitHeight: column.implicitHeight + 32
    radius: 20
    color: Theme.groupedContainer

    property alias keepButton: keepButton
    property alias mergeButton: mergeButton
    property var mergeDialog: null
    property alias copyRows: copyRows

    // Arrow keys move the choice to the next or previous copy.
    function step(from, delta) {
        const to = from + delta
        if (to < 0 || to >= copyRows.count)
            return
        const row = copyRows.itemAt(to)
        row.forceActiveFocus(Qt.TabFocusReason)
        controller.chooseKeeper(identity, row.copy.id)
    }

    function openMerge() {
        if (!controller || mergeDialog)
            return
        const component = Qt.createComponent("DuplicateMergeDialog.qml")
        const dialog = component.createObject(Window.window ? Window.window.contentItem : card, {
            copies: card.copies,
            keeperId: controller.mergeKeeperFor(identity),
            controller: controller
        })
        if (!dialog)
            return
        mergeDialog = dialog
        const screen = controller
        const group = card.identity
        dialog.merged.connect((keeperId, categoryId) => screen.merge(group, keeperId, categoryId))
        dialog.closed.connect(() => { if (card) card.mergeDialog = null })
        dialog.open()
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 4

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            LinkFavicon {
                path: card.faviconPath
                size: 32
            }
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                AppText {
                    objectName: "cardHost"
                    text: card.host
                    textStyle: Theme.titleMedium
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }
                AppText {
                    objectName: "cardCopies"
                    text: (UiLanguage.language, card.controller ? card.controller.copiesText(card.count) : "")
                    textStyle: Theme.bodyMedium
                    color: Theme.textOnSurfaceVariant
                    Layout.fillWidth: true
                }
            }
        }

        Repeater {
            id: copyRows
            model: card.copies
            delegate: DuplicateCopyRow {
                required property var modelData
                required property int index
                objectName: "copyRow_" + index
                copy: modelData
                selected: modelData.id === card.keeperId
                addedText: (UiLanguage.language, card.controller ? card.controller.addedText(modelData.createdMs) : "")
                Layout.fillWidth: true
                onChosen: card.controller.chooseKeeper(card.identity, modelData.id)
                onStepped: delta => card.step(index, delta)
                onOpenRequested: LinkActions.openLink(modelData.link)
                onMoveRequested: {
                    const id = modelData.id
                    const controller = card.controller
                    LinkActions.pickLinkCategory(modelData.link, picked => {
                        if (picked !== undefined && controller)
                            controller.moveCopy(id, picked)
                    })
                }
                onDeleteRequested: card.controller.deleteCopy(modelData.id)
            }
        }

        // The merge comes last: the action that loses nothing, at the end.
        // Side by side when both fit, else stacked at the end side.
        GridLayout {
            id: actions
            readonly property bool oneLine: keepButton.implicitWidth + mergeButton.implicitWidth + 8 <= column.width
            columns: oneLine ? 3 : 1
            columnSpacing: 8
            rowSpacing: 8
            Layout.fillWidth: true
            Layout.topMargin: 8
            Item { visible: actions.oneLine; Layout.fillWidth: true }
            FilledButton {
                id: keepButton
                objectName: "keepButton"
                destructive: true
                text: (UiLanguage.language, card.controller ? card.controller.keepActionText(card.otherCount) : "")
                focusPolicy: Qt.StrongFocus
                Layout.alignment: Qt.AlignRight
                onClicked: card.controller.keepSelected(card.identity)
            }
            FilledButton {
                id: mergeButton
                objectName: "mergeButton"
                text: qsTr("Merge")
                iconName: "call_merge"
                focusPolicy: Qt.StrongFocus
                Layout.alignment: Qt.AlignRight
                onClicked: card.openMerge()
            }
        }
    }
}

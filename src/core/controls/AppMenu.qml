import QtQuick
import QtQml.Models
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// A popup menu of items { id, label, icon?, destructive?, shortcut?,
// enabled?, reason? }; choosing one emits `chosen` with the item. `shortcut`
// is shown at the end of the entry (Keymap.nativeText); an entry with
// enabled: false (or its id in disabledIds) shows its `reason` under the
// label, and screen readers hear it as the entry's description.
Menu {
    id: menu
    property var items: []
    // Ids of the items that cannot be chosen now; kept apart from `items`
    // so that a change redraws no entry (and keeps the keyboard where it is).
    property var disabledIds: []
    signal chosen(var item)
    modal: true
    dim: false
    padding: 4
    // As wide as the widest entry (at least 200): a menu does not size
    // itself to its items, and longer labels (Arabic ones too) were cut.
    width: {
        let widest = 200
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry)
                widest = Math.max(widest, entry.implicitWidth)
        }
        return widest + leftPadding + rightPadding
    }
    background: Rectangle {
        implicitWidth: 200
        radius: 8
        color: Theme.surfaceContainer
        border.width: 1
        border.color: Theme.outlineVariant
    }
    Instantiator {
        model: menu.items
        delegate: MenuItem {
            id: item
            required property var modelData
            objectName: "menuItem_" + (modelData.id || "")
            readonly property string shortcutText: modelData.shortcut || ""
            readonly property string reason: enabled ? "" : (modelData.reason || "")
            text: modelData.label
            enabled: modelData.enabled !== false && !(menu && menu.disabledIds.indexOf(modelData.id) >= 0)
            Accessible.name: text
            Accessible.description: reason
            onTriggered: menu.chosen(modelData)
            contentItem: RowLayout {
                spacing: 12
                // Menus live in the window's overlay, outside the mirrored content.
                LayoutMirroring.enabled: UiLanguage.rightToLeft
                LayoutMirroring.childrenInherit: true
                opacity: item.enabled ? 1 : 0.38
                Icon {
                    visible: !!item.modelData.icon
                    name: item.modelData.icon || ""
                    size: 20
                    color: item.modelData.destructive ? Theme.error : Theme.textOnSurfaceVariant
                    Layout.alignment: Qt.AlignVCenter
                }
                Column {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    AppText {
                        text: item.text
                        textStyle: Theme.bodyLarge
                        color: item.modelData.destructive ? Theme.error : Theme.textOnSurface
                        wrapMode: Text.NoWrap
                    }
                    AppText {
                        objectName: "menuItemReason"
                        visible: item.reason !== ""
                        text: item.reason
                        textStyle: Theme.bodySmall
                        color: Theme.textOnSurfaceVariant
                        wrapMode: Text.NoWrap
                    }
                }
                AppText {
                    objectName: "menuItemShortcut"
                    visible: item.shortcutText !== ""
                    text: item.shortcutText
                    textStyle: Theme.bodyMedium
                    color: Theme.textOnSurfaceVariant
                    wrapMode: Text.NoWrap
                    // Apart from the label by more than the row's spacing.
                    Layout.minimumWidth: implicitWidth + 12
                    horizontalAlignment: Text.AlignRight
                    Layout.alignment: Qt.AlignVCenter
                }
            }
            background: Item {
                implicitHeight: item.reason !== "" ? 56 : 48
                Rectangle {
                    anchors.fill: parent
                    color: Theme.textOnSurface
                    opacity: item.highlighted ? 0.08 : 0
                }
                FocusRing { target: item; cornerRadius: 4 }
            }
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object)
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }
}

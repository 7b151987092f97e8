import QtQuick
import QtQml.Models
import QtQuick.Controls
import Quillbox

// A popup menu of items { id, label, icon?, destructive? }; choosing one
// emits `chosen` with the item.
Menu {
    id: menu
    property var items: []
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
            text: modelData.label
            Accessible.name: text
            onTriggered: menu.chosen(modelData)
            contentItem: Row {
                spacing: 12
                // Menus live in the window's overlay, outside the mirrored content.
                LayoutMirroring.enabled: UiLanguage.rightToLeft
                LayoutMirroring.childrenInherit: true
                Icon {
                    visible: !!item.modelData.icon
                    name: item.modelData.icon || ""
                    size: 20
                    color: item.modelData.destructive ? Theme.error : Theme.textOnSurfaceVariant
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppText {
                    text: item.text
                    textStyle: Theme.bodyLarge
                    color: item.modelData.destructive ? Theme.error : Theme.textOnSurface
                    wrapMode: Text.NoWrap
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            background: Item {
                implicitHeight: 48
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

import QtQuick
import QtQuick.Window
import Quillbox

// Category rows (compact windows: one group of rows) or a grid of cards
// (medium and wider), for a CategoryRowsModel. Sized by its content; the
// screen scrolls it.
Item {
    id: root
    property CategoryRowsModel model
    property var highlightTerms: []
    property string selectionScope: ""
    property var tapAction: null
    readonly property bool cards: Theme.isMediumOrWider(Window.width > 0 ? Window.width : width)
    readonly property int columns: CategoryRules.cardColumns(width)
    readonly property real cardWidth: Math.max(0, (width - (columns - 1) * 12) / columns)
    // Desktop text follows the system font; the scale factor stays 1.
    readonly property real cardHeight: CategoryRules.cardHeight(Theme.textScale)

    implicitHeight: cards ? grid.implicitHeight : rows.implicitHeight

    function categoryOf(row) {
        return { id: row.recordId, name: row.name, iconKey: row.iconKey, colorHex: row.colorHex,
                 pinned: row.pinned }
    }

    Column {
        id: rows
        visible: !root.cards
        width: parent.width
        Repeater {
            model: root.cards ? null : root.model
            delegate: ContentGroupRow {
                id: rowItem
                required property int index
                required property string recordId
                required property string name
                required property string iconKey
                required property string colorHex
                required property bool pinned
                required property bool countsKnown
                required property int links
                required property int subs
                width: rows.width
                height: tile.implicitHeight
                position: root.model.count === 1 ? "only"
                          : index === 0 ? "first"
                          : index === root.model.count - 1 ? "last" : "middle"
                CategoryTile {
                    id: tile
                    width: parent.width
                    height: parent.height
                    roundTop: rowItem.roundTop
                    roundBottom: rowItem.roundBottom
                    category: root.categoryOf(rowItem)
                    countsKnown: rowItem.countsKnown
                    links: rowItem.links
                    subs: rowItem.subs
                    highlightTerms: root.highlightTerms
                    selectionScope: root.selectionScope
                    tapAction: root.tapAction
                    rangeIds: function() { return root.model ? root.model.allIds : [] }
                }
            }
        }
    }

    Grid {
        id: grid
        visible: root.cards
        width: parent.width
        columns: root.columns
        columnSpacing: 12
        rowSpacing: 12
        Repeater {
            model: root.cards ? root.model : null
            delegate: Rectangle {
                id: cardItem
                required property string recordId
                required property string name
                required property string iconKey
                required property string colorHex
                required property bool pinned
                required property bool countsKnown
                required property int links
                required property int subs
                width: root.cardWidth
                height: root.cardHeight
                radius: 16
                color: Theme.groupedContainer
                InCardScope {
                    anchors.fill: parent
                    CategoryTile {
                        anchors.fill: parent
                        card: true
                        columns: root.columns
                        category: root.categoryOf(cardItem)
                        countsKnown: cardItem.countsKnown
                        links: cardItem.links
                        subs: cardItem.subs
                        highlightTerms: root.highlightTerms
                        selectionScope: root.selectionScope
                        tapAction: root.tapAction
                        rangeIds: function() { return root.model ? root.model.allIds : [] }
                    }
                }
            }
        }
    }
}

import QtQuick
import Quillbox

// One line of the home grid (a delegate of HomeScreen's list of lines): up
// to `columns` category cards, or in compact windows one category row drawn
// as a piece of the group. The view gives the geometry (sidePadding,
// lineWidth, cards, columns, cardWidth, cardHeight) and the keyboard's
// current card (see HomeScreen).
Item {
    id: line
    required property int index
    required property var cells
    readonly property ListView view: ListView.view

    width: view ? view.width : 0
    height: cellsRow.height
    Component.onCompleted: if (view) view.firstLineMade = true

    // The tile showing the category at `cardIndex`, or null.
    function tileAt(cardIndex) {
        for (let i = 0; i < repeater.count; ++i) {
            const cell = repeater.itemAt(i)
            if (cell && cell.item && cell.cardIndex === cardIndex)
                return cell.tile
        }
        return null
    }

    Row {
        id: cellsRow
        x: line.view ? line.view.sidePadding : 0
        width: line.view ? line.view.lineWidth : 0
        spacing: 12
        Repeater {
            id: repeater
            model: line.view ? line.view.lineColumns : 0
            delegate: Loader {
                id: cell
                required property int index
                readonly property var entry: index < line.cells.length ? line.cells[index] : null
                // The entry's values, blank while the cell is being taken down.
                readonly property var e: entry || ({})
                readonly property int cardIndex: entry ? entry.index : -1
                readonly property Item tile: item ? item.tile : null
                readonly property bool cards: line.view.cards
                active: entry !== null
                width: cards ? line.view.cardWidth : line.view.lineWidth
                height: cards ? line.view.cardHeight : (item ? item.implicitHeight : 0)
                sourceComponent: cards ? cardComponent : rowComponent

                function categoryOf(e) {
                    return { id: e.recordId || "", name: e.name || "", iconKey: e.iconKey || "", colorHex: e.colorHex || "",
                             pinned: !!e.pinned }
                }

                Component {
                    id: cardComponent
                    Rectangle {
                        readonly property alias tile: cardTile
                        radius: 16
                        color: Theme.groupedContainer
                        InCardScope {
                            anchors.fill: parent
                            HomeCategoryTile {
                                id: cardTile
                                anchors.fill: parent
                                card: true
                                columns: line.view.columns
                                view: line.view
                                cardIndex: cell.cardIndex
                                category: cell.categoryOf(cell.e)
                                countsKnown: !!cell.e.countsKnown
                                links: cell.e.links || 0
                                subs: cell.e.subs || 0
                            }
                        }
                    }
                }
                Component {
                    id: rowComponent
                    ContentGroupRow {
                        id: rowItem
                        readonly property alias tile: rowTile
                        implicitHeight: rowTile.implicitHeight
                        position: line.view.count === 1 ? "only"
                                  : line.index === 0 ? "first"
                                  : line.index === line.view.count - 1 ? "last" : "middle"
                        HomeCategoryTile {
                            id: rowTile
                            width: parent.width
                            height: parent.height
                            roundTop: rowItem.roundTop
                            roundBottom: rowItem.roundBottom
                            view: line.view
                            cardIndex: cell.cardIndex
                            category: cell.categoryOf(cell.e)
                            countsKnown: !!cell.e.countsKnown
                            links: cell.e.links || 0
                            subs: cell.e.subs || 0
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import Quillbox

// A category tile of the home grid. Tab enters the grid through one stop of
// the view's, which hands the focus to the current card; the arrows, Page
// Up and Down, Home and End are handled by the view, which reaches cards
// that are not made yet.
CategoryTile {
    id: tile
    property ListView view
    property int cardIndex: -1
    selectionScope: "home"
    menuBesideTile: true
    tabStop: false
    keyNavigation: function(event) { return view ? view.navigateFrom(tile.cardIndex, event) : false }
    rangeIds: function() { return view && view.model && view.model.source ? view.model.source.allIds : [] }
    onActiveFocusChanged: if (activeFocus && view) view.noteFocused(cardIndex)
}

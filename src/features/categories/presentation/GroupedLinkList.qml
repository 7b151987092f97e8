import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillbox

// The link rows of a grouped list: group headers with their counts, and each
// link as a LinkTile placed in its group. A ListView, so only the rows on
// screen exist even for thousands of links; the rows model applies every
// change as a minimal edit, so the view keeps its place.
ListView {
    id: list
    // A GroupedLinkRowsModel, or a model with the same roles and linkIds().
    property var rowsModel
    property var highlightTerms: []
    property string selectionScope: ""
    property var tapAction: null
    readonly property bool expanded: Theme.isExpandedLayout(Window.width > 0 ? Window.width : width)
    // The rows follow the content column; the list itself spans the width so
    // its scroll bar sits at the window's edge.
    readonly property real sidePadding: UiRules.sidePadding(width, expanded)
    readonly property real rowWidth: Math.max(0, width - 2 * sidePadding)

    model: rowsModel
    // No current row: the view would give the focus to a new current row
    // whenever the rows change (say, a filter typed into a field in the
    // header drops the first row), taking it from the field.
    currentIndex: -1
    // The row Tab enters the list at (the one focused last); see ListArrowKeys.
    property int keyboardRow: -1
    keyNavigationEnabled: false
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: AppScrollBar { }

    delegate: Item {
        id: row
        required property string kind
        required property string label
        required property int linkCount
        required property var link
        required property string position
        required property bool firstRow
        x: list.sidePadding
        width: list.rowWidth
        height: body.item ? body.item.implicitHeight : 0

        // Only the kind of row it is gets built.
        Loader {
            id: body
            width: parent.width
            sourceComponent: row.kind === "header" ? headerRow : linkRow
        }
        Component {
            id: headerRow
            SectionHeader {
                objectName: "groupHeader"
                title: row.label
                trailingText: String(row.linkCount)
                horizontalPadding: 16
                topPadding: row.firstRow ? 0 : 24
                bottomPadding: 8
            }
        }
        Component {
            id: linkRow
            Item {
                objectName: "linkRow"
                implicitHeight: tile.implicitHeight
                // The tile draws its own grouped surface from its position.
                LinkTile {
                    id: tile
                    width: parent.width
                    link: row.link
                    position: row.position
                    highlightTerms: list.highlightTerms
                    selectionScope: list.selectionScope
                    tapAction: list.tapAction
                    rangeIds: function() { return list.rowsModel ? list.rowsModel.linkIds() : [] }
                }
            }
        }
    }
}

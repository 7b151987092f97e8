import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Qt.labs.qmlmodels
import Quillbox

// The link rows of a grouped list: group headers with their counts, and each
// link as a LinkTile placed in its group. A ListView, so only the rows on
// screen exist even for thousands of links; the rows model applies every
// change as a minimal edit, so the view keeps its place.
ListView {
    id: list
    property GroupedLinkRowsModel rowsModel
    property var highlightTerms: []
    property string selectionScope: ""
    property var tapAction: null
    readonly property bool expanded: Theme.isExpandedLayout(Window.width > 0 ? Window.width : width)
    // The rows follow the content column; the list itself spans the width so
    // its scroll bar sits at the window's edge.
    readonly property real sidePadding: UiRules.sidePadding(width, expanded)
    readonly property real rowWidth: Math.max(0, width - 2 * sidePadding)

    model: rowsModel
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { }

    delegate: DelegateChooser {
        role: "kind"
        DelegateChoice {
            roleValue: "header"
            SectionHeader {
                required property string label
                required property int linkCount
                required property bool firstRow
                objectName: "groupHeader"
                x: list.sidePadding
                width: list.rowWidth
                title: label
                trailingText: String(linkCount)
                topPadding: firstRow ? 0 : 24
                bottomPadding: 8
            }
        }
        DelegateChoice {
            roleValue: "link"
            Item {
                id: linkRow
                required property var link
                required property string position
                objectName: "linkRow"
                x: list.sidePadding
                width: list.rowWidth
                height: tile.implicitHeight
                ContentGroupRow {
                    anchors.fill: parent
                    position: linkRow.position
                }
                LinkTile {
                    id: tile
                    width: parent.width
                    link: linkRow.link
                    position: linkRow.position
                    highlightTerms: list.highlightTerms
                    selectionScope: list.selectionScope
                    tapAction: list.tapAction
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import Quillbox

// A horizontal, scrolling row of tiles, 8 units apart. The tiles share the
// strip's width so that a part of the next tile always shows at the edge
// (4.4 tiles from 600 units up, 2.4 below). Tabbing to a tile scrolls it
// into view.
ListView {
    id: root
    property string title
    // "links" or "categories": what the screen reader hears the strip hold.
    property string kind: "links"
    readonly property real tileWidth: Math.max(0, DashboardRules.tileWidth(width))
    width: parent ? parent.width : 0
    height: DashboardRules.stripHeight(Theme.textScale)
    orientation: ListView.Horizontal
    spacing: 8
    leftMargin: 16
    rightMargin: 16
    clip: true
    // Every tile exists, so Tab reaches the ones scrolled out of view.
    cacheBuffer: 100000
    currentIndex: -1
    keyNavigationEnabled: false
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.HorizontalFlick
    Accessible.role: Accessible.List
    Accessible.name: {
        UiLanguage.language
        const counted = kind === "categories" ? qsTranslate("Dashboard", "%n category(ies)", "dashboard strip", count)
                                              : qsTranslate("Dashboard", "%n link(s)", "dashboard strip", count)
        return qsTranslate("Dashboard", "%1, %2").arg(title).arg(counted)
    }

    // Brings a focused tile fully into view.
    function reveal(index) {
        positionViewAtIndex(index, ListView.Contain)
    }
    // Tab follows the tiles' stacking order, and a tile that arrives later
    // is stacked last: the tiles are put back in their list order after
    // every change (tiles call this when their index changes).
    function restackLater() {
        restackTimer.restart()
    }
    Timer {
        id: restackTimer
        interval: 0
        onTriggered: {
            const items = []
            for (let i = 0; i < root.count; ++i)
                items.push(root.itemAtIndex(i))
            DashboardRules.stackInOrder(items)
        }
    }
}

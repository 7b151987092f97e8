import QtQuick
import QtQuick.Controls
import Quillbox

// The way down to a nested category: "Parent › Child › Grandchild", each
// ancestor a link that goes to it, the category itself plain. When the way
// is wider than the room, the parts nearest the top give way first
// ("… › Child › Grandchild"). Mirrored in right-to-left languages.
//
// trail: [{ id, name }] from the top-level ancestor to the category.
Item {
    id: bar
    objectName: "categoryPath"
    property var trail: []
    readonly property int count: trail ? trail.length : 0
    readonly property real separatorWidth: separatorMetrics.advanceWidth + 2 * row.spacing
    // The first part shown: as many of the last parts as fit, the category
    // itself always.
    readonly property int firstShown: {
        const n = repeater.count
        let used = 0
        for (let i = n - 1; i >= 0; --i) {
            const part = repeater.itemAt(i)
            const w = (part ? part.partWidth : 0) + (i < n - 1 ? separatorWidth : 0)
            const ellipsis = i > 0 ? ellipsisMetrics.advanceWidth + separatorWidth : 0
            if (i < n - 1 && used + w + ellipsis > width)
                return i + 1
            used += w
        }
        return 0
    }
    implicitHeight: row.implicitHeight
    clip: true

    function open(id) { Navigation.goNamed("category", { id: id }) }

    TextMetrics { id: separatorMetrics; text: bar.separator; font.pixelSize: Theme.bodyMedium.size }
    TextMetrics { id: ellipsisMetrics; text: "…"; font.pixelSize: Theme.bodyMedium.size }

    // Points along the reading direction.
    readonly property string separator: LayoutMirroring.enabled ? "‹" : "›"

    Row {
        id: row
        // Mirrored anchors keep the way at the reading start.
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        AppText {
            objectName: "categoryPathMore"
            visible: bar.firstShown > 0
            text: "…"
            textStyle: Theme.bodyMedium
            color: Theme.textOnSurfaceVariant
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
        Repeater {
            id: repeater
            model: bar.trail
            delegate: Row {
                id: part
                required property int index
                required property var modelData
                readonly property bool last: index === bar.count - 1
                readonly property real partWidth: last ? current.implicitWidth : link.implicitWidth
                visible: index >= bar.firstShown
                spacing: row.spacing
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                AppText {
                    visible: part.index > bar.firstShown || (part.index > 0 && bar.firstShown > 0)
                    text: bar.separator
                    textStyle: Theme.bodyMedium
                    color: Theme.textOnSurfaceVariant
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                }
                AbstractButton {
                    id: link
                    objectName: "categoryPathPart_" + part.modelData.id
                    visible: !part.last
                    focusPolicy: Qt.StrongFocus
                    padding: 4
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.Link
                    Accessible.name: part.modelData.name
                    Accessible.onPressAction: bar.open(part.modelData.id)
                    onClicked: bar.open(part.modelData.id)
                    contentItem: AppText {
                        text: part.modelData.name
                        textStyle: Theme.bodyMedium
                        color: Theme.primary
                        font.underline: link.hovered
                        wrapMode: Text.NoWrap
                        maximumLineCount: 1
                    }
                    background: Item {
                        FocusRing { target: link; cornerRadius: 4 }
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
                AppText {
                    id: current
                    objectName: "categoryPathCurrent"
                    visible: part.last
                    text: part.modelData.name
                    textStyle: Theme.bodyMedium
                    color: Theme.textOnSurfaceVariant
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    width: Math.min(implicitWidth, bar.width - (bar.firstShown > 0 ? ellipsisMetrics.advanceWidth + bar.separatorWidth : 0))
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// A titled group of settings rows in one card.
ColumnLayout {
    id: root
    property string title
    default property alias rows: group.rows
    readonly property bool expanded: Theme.isExpandedLayout(Window.width)
    spacing: 0
    SectionHeader {
        title: root.title
        horizontalPadding: SettingsMetrics.rowPadding(root.expanded)
        topPadding: 0
        Layout.fillWidth: true
    }
    ContentGroup {
        id: group
        dividerIndent: SettingsMetrics.rowPadding(root.expanded) + 40
        Layout.fillWidth: true
    }
}

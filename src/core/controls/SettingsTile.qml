import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// One settings row: icon, title, optional subtitle, and a trailing control or
// a chevron that shows it opens something. Busy: a spinner at the end and
// taps ignored. Destructive: icon and text in the error colour.
AbstractButton {
    id: tile
    property string iconName
    property string title
    property string subtitle
    // Set to Qt.LeftToRight for technical texts (versions, addresses).
    property int subtitleDirection: -1
    property bool showChevron: false
    property bool busy: false
    property bool destructive: false
    property Component trailing: null
    readonly property bool expanded: Theme.isExpandedLayout(Window.width)
    readonly property color ink: destructive ? Theme.error : Theme.textOnSurface
    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(SettingsMetrics.tileHeight(expanded), row.implicitHeight + 2 * SettingsMetrics.tileVerticalPadding(expanded))
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    // A screen reader's "activate" is a click (Qt Quick 6.4 only signals it).
    Accessible.onPressAction: if (!busy) clicked()
    Accessible.name: subtitle !== "" ? title + ", " + subtitle : title
    // Qt Quick offers no busy state to set; the description says it and
    // the spinner inside is a named progress node.
    Accessible.description: busy ? qsTr("In progress") : ""
    opacity: enabled ? 1 : 0.5


    // The ring beside the shading, not in it: the shading is transparent
    // unless hovered or pressed.
    background: Item {
        Rectangle {
            anchors.fill: parent
            color: Theme.textOnSurface
            opacity: tile.busy ? 0 : tile.down ? 0.10 : tile.hovered ? 0.08 : 0
        }
        FocusRing { target: tile; cornerRadius: 12 }
    }
    contentItem: RowLayout {
        id: row
        spacing: 16
        Icon {
            name: tile.iconName
            size: 24
            color: tile.destructive ? Theme.error : Theme.textOnSurfaceVariant
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            AppText {
                text: tile.title
                textStyle: Theme.bodyLarge
                color: tile.ink
                Layout.fillWidth: true
            }
            AppText {
                visible: tile.subtitle !== ""
                text: tile.subtitle
                textStyle: Theme.bodyMedium
                color: tile.destructive ? Theme.error : Theme.textOnSurfaceVariant
                LayoutMirroring.enabled: tile.subtitleDirection === Qt.LeftToRight ? false : tile.LayoutMirroring.enabled
                horizontalAlignment: tile.subtitleDirection === Qt.LeftToRight && tile.LayoutMirroring.enabled ? Text.AlignRight : Text.AlignLeft
                Layout.fillWidth: true
            }
        }
        InlineSpinner { visible: tile.busy }
        Loader {
            active: !tile.busy && tile.trailing !== null
            visible: active
            sourceComponent: tile.trailing
        }
        Icon {
            visible: !tile.busy && tile.trailing === null && tile.showChevron
            name: "chevron_right"
            mirrorInRtl: true
            size: 24
        }
    }
    leftPadding: SettingsMetrics.rowPadding(expanded)
    rightPadding: SettingsMetrics.rowPadding(expanded)
    MouseArea {
        anchors.fill: parent
        enabled: tile.busy
        acceptedButtons: Qt.AllButtons
    }
}

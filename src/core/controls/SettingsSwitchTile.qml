import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// A settings row with a switch at the end: the same row as SettingsTile,
// built on Switch because Qt Quick gives a control the role of its type
// whatever Accessible.role says, and screen readers must hear a switch that
// is on or off. The row does not flip itself: `toggledTo` asks for the new
// value and `value` shows the stored one.
Switch {
    id: tile
    property string iconName
    property string title
    property string subtitle
    property bool busy: false
    property bool value: false
    signal toggledTo(bool value)
    readonly property bool expanded: Theme.isExpandedLayout(Window.width)
    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(SettingsMetrics.tileHeight(expanded), row.implicitHeight + 2 * SettingsMetrics.tileVerticalPadding(expanded))
    focusPolicy: Qt.StrongFocus
    // Checkable, so screen readers hear a check box; a click flips
    // `checked` itself, which is put back on `value` until the owner
    // stores the new one.
    checkable: true
    checked: value
    indicator: null
    padding: 0
    leftPadding: SettingsMetrics.rowPadding(expanded)
    rightPadding: SettingsMetrics.rowPadding(expanded)
    Accessible.role: Accessible.CheckBox
    Accessible.name: subtitle !== "" ? title + ", " + subtitle : title
    Accessible.description: busy ? qsTranslate("SettingsTile", "In progress") : ""
    Accessible.checkable: true
    Accessible.checked: value
    // A screen reader's "toggle" asks for the other value.
    Accessible.onToggleAction: if (!busy) toggledTo(!value)
    opacity: enabled ? 1 : 0.5
    onToggled: {
        checked = Qt.binding(() => tile.value)
        if (!busy)
            toggledTo(!value)
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: Theme.textOnSurface
            opacity: tile.busy ? 0 : tile.down ? 0.10 : tile.hovered ? 0.08 : 0
        }
        // Beside the shading, not in it: the shading is transparent at rest.
        FocusRing { target: tile; cornerRadius: 12 }
    }
    contentItem: RowLayout {
        id: row
        spacing: 16
        Icon {
            name: tile.iconName
            size: 24
            color: Theme.textOnSurfaceVariant
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            AppText {
                text: tile.title
                textStyle: Theme.bodyLarge
                Layout.fillWidth: true
            }
            AppText {
                visible: tile.subtitle !== ""
                text: tile.subtitle
                textStyle: Theme.bodyMedium
                color: Theme.textOnSurfaceVariant
                Layout.fillWidth: true
            }
        }
        InlineSpinner { visible: tile.busy }
        Rectangle {
            objectName: "switchTrack"
            visible: !tile.busy
            implicitWidth: 52
            implicitHeight: 32
            radius: 16
            color: tile.value ? Theme.primary : Theme.surfaceContainerHighest
            border.width: tile.value ? 0 : 2
            border.color: Theme.outline
            Rectangle {
                width: tile.value ? 24 : 16
                height: width
                radius: width / 2
                anchors.verticalCenter: parent.verticalCenter
                // "On" sits at the end of the reading direction.
                x: (tile.value !== tile.LayoutMirroring.enabled) ? parent.width - width - (tile.value ? 4 : 8) : (tile.value ? 4 : 8)
                color: tile.value ? Theme.textOnPrimary : Theme.outline
            }
        }
    }
}

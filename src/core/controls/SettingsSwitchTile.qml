import QtQuick
import QtQuick.Controls
import Quillbox

// A settings row with a switch at the end.
SettingsTile {
    id: tile
    property bool value: false
    signal toggled(bool value)
    Accessible.role: Accessible.CheckBox
    // Quick Controls put their own role back when accessibility turns on.
    Accessible.onRoleChanged: if (Accessible.role !== Accessible.CheckBox) Accessible.role = Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: value
    onClicked: toggled(!value)
    trailing: Component {
        Switch {
            checked: tile.value
            focusPolicy: Qt.NoFocus
            // The row is the switch for screen readers.
            Accessible.ignored: true
            onToggled: tile.toggled(checked)
            indicator: Rectangle {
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
}

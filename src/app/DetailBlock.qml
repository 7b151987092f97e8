import QtQuick
import QtQuick.Layouts
import Quillbox

// A small muted label over a shaded box holding a selectable monospace value.
ColumnLayout {
    id: root
    property string label
    property string value
    spacing: 6

    Text {
        text: root.label
        color: Theme.textOnSurfaceVariant
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelSmall.size
        font.weight: Theme.labelSmall.weight
        Layout.fillWidth: true
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: valueText.implicitHeight + 24
        radius: 8
        color: Theme.surfaceContainerHighest
        TextEdit {
            id: valueText
            objectName: "detailValue"
            anchors.fill: parent
            anchors.margins: 12
            text: root.value
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            wrapMode: TextEdit.WrapAnywhere
            color: Theme.textOnSurface
            selectionColor: Theme.primary
            selectedTextColor: Theme.textOnPrimary
            font.family: Theme.monoFamily
            font.pixelSize: Theme.bodySmall.size
            Accessible.role: Accessible.StaticText
            Accessible.name: root.label + ": " + root.value
        }
    }
}

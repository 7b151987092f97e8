import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// A labelled switch of the link screens; the whole row toggles it.
Switch {
    id: row
    // Checkable, so screen readers hear a check box (Qt Quick gives a
    // control the role of its type whatever Accessible.role says); a click
    // flips `checked` itself, which is put back on `value`.
    indicator: null
    padding: 0
    checkable: true
    checked: value
    property string label
    property string iconName: ""
    property bool value: false
    signal toggledTo(bool value)
    implicitHeight: Math.max(56, implicitContentHeight + topPadding + bottomPadding + 8)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: value
    // A screen reader's "toggle" asks for the other value.
    Accessible.onToggleAction: toggledTo(!value)
    onToggled: {
        checked = Qt.binding(() => row.value)
        toggledTo(!value)
    }

    // The ring beside the shading, not in it: the shading is transparent
    // unless hovered or pressed.
    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.textOnSurface
            opacity: row.down ? 0.10 : row.hovered ? 0.08 : 0
        }
        FocusRing { target: row; cornerRadius: 12 }
    }
    contentItem: RowLayout {
        spacing: 16
        Icon {
            visible: row.iconName !== ""
            name: row.iconName
            size: 24
            color: Theme.textOnSurfaceVariant
        }
        AppText {
            text: row.label
            textStyle: Theme.bodyLarge
            Layout.fillWidth: true
        }
        Rectangle {
            objectName: "switchTrack"
            implicitWidth: 52
            implicitHeight: 32
            radius: 16
            color: row.value ? Theme.primary : Theme.surfaceContainerHighest
            border.width: row.value ? 0 : 2
            border.color: Theme.outline
            Rectangle {
                width: row.value ? 24 : 16
                height: width
                radius: width / 2
                anchors.verticalCenter: parent.verticalCenter
                // "On" sits at the end of the reading direction.
                x: (row.value !== row.LayoutMirroring.enabled) ? parent.width - width - (row.value ? 4 : 8) : (row.value ? 4 : 8)
                color: row.value ? Theme.textOnPrimary : Theme.outline
            }
        }
    }
}

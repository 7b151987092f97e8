import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// A pill-shaped choice row: optional icon, label and, when selected, a check
// mark; the selected row is filled with the secondary container.
RadioButton {
    id: row
    // The type gives screen readers the role: Qt Quick keeps a
    // control's own role whatever Accessible.role says.
    indicator: null
    padding: 0
    property string label
    property bool selected: false
    property string iconName: ""
    property bool dense: false
    property bool autofocus: false
    text: label
    checkable: false
    implicitHeight: Math.max(dense ? 44 : 56, content.implicitHeight + 16)
    implicitWidth: content.implicitWidth + 32
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: selected
    // Readers take the checked state from the control itself.
    checked: selected
    Accessible.name: label
    // A screen reader's "toggle" is a click (Qt Quick 6.4 only signals it).
    Accessible.onToggleAction: clicked()
    Component.onCompleted: if (autofocus) forceActiveFocus(Qt.TabFocusReason)

    readonly property color ink: selected ? Theme.textOnSecondaryContainer : Theme.textOnSurface
    background: Rectangle {
        radius: height / 2
        color: row.selected ? Theme.secondaryContainer : "transparent"
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.textOnSurface
            opacity: row.down ? 0.10 : row.hovered ? 0.08 : 0
        }
        FocusRing { target: row; cornerRadius: height / 2 }
    }
    contentItem: RowLayout {
        id: content
        spacing: 12
        Icon {
            visible: row.iconName !== ""
            name: row.iconName
            size: 20
            color: row.selected ? Theme.textOnSecondaryContainer : Theme.textOnSurfaceVariant
        }
        AppText {
            text: row.label
            textStyle: row.dense ? Theme.bodyMedium : Theme.bodyLarge
            color: row.ink
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.fillWidth: true
        }
        Icon {
            visible: row.selected
            name: "check"
            size: 20
            color: row.ink
        }
    }
    leftPadding: 16
    rightPadding: 16
}

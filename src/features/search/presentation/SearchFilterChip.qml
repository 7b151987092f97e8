import QtQuick
import QtQuick.Controls
import Quillbox

// One filter chip of the results toolbar: outlined, or filled with a check
// mark while selected.
RadioButton {
    id: chip
    // The type gives screen readers the role: Qt Quick keeps a
    // control's own role whatever Accessible.role says.
    indicator: null
    padding: 0
    checkable: false
    property bool selected: false
    focusPolicy: Qt.StrongFocus
    // Grows with the text at large text sizes.
    implicitHeight: Math.max(32, implicitContentHeight + topPadding + bottomPadding + 8)
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: selected ? 8 : 16
    rightPadding: 16
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    // A screen reader's "toggle" is a click (Qt Quick 6.4 only signals it).
    Accessible.onToggleAction: clicked()
    Accessible.checkable: true
    Accessible.checked: selected
    // Readers take the checked state from the control itself.
    checked: selected

    contentItem: Row {
        spacing: 8
        Icon {
            visible: chip.selected
            name: "check"
            size: 18
            color: Theme.textOnSecondaryContainer
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            text: chip.text
            textStyle: Theme.labelLarge
            wrapMode: Text.NoWrap
            color: chip.selected ? Theme.textOnSecondaryContainer : Theme.textOnSurfaceVariant
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        radius: 8
        color: chip.selected ? Theme.secondaryContainer : "transparent"
        border.width: chip.selected ? 0 : 1
        border.color: Theme.outlineVariant
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Theme.textOnSurface
            opacity: chip.down ? 0.10 : chip.hovered ? 0.08 : 0
        }
        FocusRing { target: chip; cornerRadius: 8 }
    }
}

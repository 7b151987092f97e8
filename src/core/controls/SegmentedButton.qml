import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// One outlined row of segments; options are { value, label, icon? }. The
// selected segment is filled with the secondary container and shows a check
// mark when `showSelectedIcon` is set.
Rectangle {
    id: root
    property var options: []
    property var selected
    property bool showSelectedIcon: true
    signal changed(var value)
    // Grows with the text at large text sizes.
    implicitHeight: Math.max(40, Theme.labelLarge.lineHeight + 16)
    radius: 20
    color: "transparent"
    border.width: 1
    border.color: Theme.outline
    Accessible.role: Accessible.Grouping

    RowLayout {
        anchors.fill: parent
        anchors.margins: 1
        spacing: 0
        Repeater {
            model: root.options
            delegate: RadioButton {
                id: seg
                // The type gives screen readers the role: Qt Quick keeps a
                // control's own role whatever Accessible.role says.
                indicator: null
                padding: 0
                checkable: false
                required property var modelData
                required property int index
                readonly property bool isSelected: modelData.value === root.selected
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: isSelected
                // Readers take the checked state from the control itself.
                checked: isSelected
                Accessible.name: modelData.label
                // A screen reader's "toggle" is a click (Qt Quick 6.4 only signals it).
                Accessible.onToggleAction: clicked()
                onClicked: root.changed(modelData.value)
                // The outer segments follow the pill's rounded ends; the
                // inner side of each is squared off.
                readonly property bool isFirst: index === 0
                readonly property bool isLast: index === root.options.length - 1
                background: Item {
                    Rectangle {
                        anchors.fill: parent
                        radius: (seg.isFirst || seg.isLast) ? height / 2 : 0
                        color: seg.isSelected ? Theme.secondaryContainer : "transparent"
                        Rectangle {
                            visible: parent.radius > 0 && !(seg.isFirst && seg.isLast)
                            width: parent.width / 2
                            height: parent.height
                            anchors.right: seg.isFirst ? parent.right : undefined
                            anchors.left: seg.isFirst ? undefined : parent.left
                            color: parent.color
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: (seg.isFirst || seg.isLast) ? height / 2 : 0
                        color: Theme.textOnSurface
                        opacity: seg.down ? 0.10 : seg.hovered ? 0.08 : 0
                    }
                    Rectangle {
                        visible: !seg.isFirst
                        width: 1; height: parent.height
                        anchors.left: parent.left
                        color: Theme.outline
                    }
                    FocusRing { target: seg; cornerRadius: 4 }
                }
                contentItem: Item {
                    implicitWidth: segRow.implicitWidth
                    Row {
                        id: segRow
                        anchors.centerIn: parent
                        spacing: 8
                        Icon {
                            visible: (seg.isSelected && root.showSelectedIcon) || !!seg.modelData.icon
                            name: seg.isSelected && root.showSelectedIcon ? "check" : (seg.modelData.icon || "")
                            size: 18
                            color: seg.isSelected ? Theme.textOnSecondaryContainer : Theme.textOnSurface
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        AppText {
                            text: seg.modelData.label
                            textStyle: Theme.labelLarge
                            wrapMode: Text.NoWrap
                            color: seg.isSelected ? Theme.textOnSecondaryContainer : Theme.textOnSurface
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}

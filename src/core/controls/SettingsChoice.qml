import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// A settings choice: options are { value, label, icon? }. Segmented when
// the segments fit the row (widest label + 24 each, + 54 with icons), at
// most max(needed, 420) wide; else a column of rows with the option's icon,
// its label and a primary check mark on the selected row.
Item {
    id: root
    property var options: []
    property var selected
    property bool showSelectedIcon: true
    // What the choice is about ("Appearance", "Language"): a screen reader
    // says it with the options, which alone can read the same ("System").
    property string accessibleName
    signal changed(var value)
    readonly property bool expanded: Theme.isExpandedLayout(Window.width)
    readonly property real rowPadding: SettingsMetrics.rowPadding(expanded)
    readonly property bool hasIcons: {
        for (let i = 0; i < options.length; ++i)
            if (options[i].icon) return true
        return false
    }
    readonly property real widestLabel: {
        let w = 0
        for (let i = 0; i < options.length; ++i)
            w = Math.max(w, metrics.advanceWidth(options[i].label))
        return w
    }
    readonly property real needed: (widestLabel + (hasIcons || showSelectedIcon ? 54 : 24)) * options.length
    readonly property bool segmented: needed <= width - 2 * rowPadding
    width: parent ? parent.width : 0
    implicitHeight: segmented ? segments.height + 24 : stack.implicitHeight

    FontMetrics {
        id: metrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelLarge.size
        font.weight: Theme.labelLarge.weight
    }
    SegmentedButton {
        id: segments
        objectName: "settingsChoiceSegments"
        visible: root.segmented
        x: root.LayoutMirroring.enabled ? root.width - width - root.rowPadding : root.rowPadding
        y: 12
        width: Math.min(root.width - 2 * root.rowPadding, Math.max(root.needed, 420))
        options: root.options
        selected: root.selected
        showSelectedIcon: root.showSelectedIcon
        onChanged: value => root.changed(value)
        Accessible.name: root.accessibleName
    }
    Column {
        id: stack
        visible: !root.segmented
        width: parent.width
        Accessible.role: Accessible.Grouping
        Accessible.name: root.accessibleName
        Repeater {
            model: root.segmented ? [] : root.options
            delegate: SettingsTile {
                required property var modelData
                required property int index
                iconName: modelData.icon || ""
                title: modelData.label
                // A settings row keeps the button role (Qt Quick gives a control
                // the role of its type); the check state tells which is chosen.
                Accessible.checkable: true
                Accessible.checked: modelData.value === root.selected
                onClicked: root.changed(modelData.value)
                trailing: modelData.value === root.selected ? checkMark : null
                Rectangle {
                    visible: index > 0
                    width: parent.width - root.rowPadding
                    x: parent.LayoutMirroring.enabled ? 0 : root.rowPadding
                    height: 1
                    color: Theme.surfaceContainerHighest
                }
            }
        }
    }
    Component {
        id: checkMark
        Icon { name: "check"; size: 24; color: Theme.primary }
    }
}

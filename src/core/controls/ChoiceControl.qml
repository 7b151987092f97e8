import QtQuick
import QtQuick.Layouts
import Quillbox

// A single choice among a few labelled values: a segmented button when
// (widest label + 54) x count fits the width, else a column of OptionRows.
Item {
    id: root
    property var options: []
    property var selected
    property bool dense: false
    signal changed(var value)
    readonly property real widestLabel: {
        let w = 0
        for (let i = 0; i < options.length; ++i)
            w = Math.max(w, metrics.advanceWidth(options[i].label))
        return w
    }
    readonly property bool segmented: UiRules.choiceFitsSegmented(widestLabel, options.length, width, 54)
    implicitHeight: segmented ? segments.implicitHeight : stack.implicitHeight

    FontMetrics {
        id: metrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelLarge.size
        font.weight: Theme.labelLarge.weight
    }
    SegmentedButton {
        id: segments
        visible: root.segmented
        width: parent.width
        options: root.options
        selected: root.selected
        onChanged: value => root.changed(value)
    }
    ColumnLayout {
        id: stack
        visible: !root.segmented
        width: parent.width
        spacing: 2
        Repeater {
            model: root.segmented ? [] : root.options
            delegate: OptionRow {
                required property var modelData
                label: modelData.label
                iconName: modelData.icon || ""
                selected: modelData.value === root.selected
                dense: root.dense
                Layout.fillWidth: true
                onClicked: root.changed(modelData.value)
            }
        }
    }
}

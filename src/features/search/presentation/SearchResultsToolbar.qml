import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// Above the results: the three filter chips with their counts, and the field
// that refines the results as the user types.
ColumnLayout {
    id: root
    property SearchScreenController controller
    readonly property alias refineField: refineField
    // Down from the refine field.
    signal leftAtBottom()
    spacing: 12

    Flow {
        id: chips
        objectName: "searchFilterChips"
        spacing: 8
        Layout.fillWidth: true
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Show")
        Repeater {
            model: [
                { filter: "all", label: qsTr("All (%1)").arg(root.controller ? root.controller.allCount : 0) },
                { filter: "categories", label: qsTr("Categories (%1)").arg(root.controller ? root.controller.categoryCount : 0) },
                { filter: "links", label: qsTr("Links (%1)").arg(root.controller ? root.controller.linkCount : 0) }
            ]
            delegate: SearchFilterChip {
                required property var modelData
                objectName: "filterChip_" + modelData.filter
                text: modelData.label
                selected: root.controller && root.controller.filter === modelData.filter
                onClicked: root.controller.filter = modelData.filter
            }
        }
    }

    AppSearchField {
        id: refineField
        objectName: "refineField"
        hint: qsTr("Search within results")
        text: root.controller ? root.controller.refineText : ""
        onTextChanged: if (root.controller) root.controller.refineText = text
        Layout.fillWidth: true
        Keys.onDownPressed: root.leftAtBottom()
    }
}

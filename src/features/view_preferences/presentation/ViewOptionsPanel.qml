import QtQuick
import QtQuick.Layouts
import Quillbox

// How one list is sorted and grouped. Every choice applies at once and the
// panel stays open; it shows what the stored preferences say (the view
// preferences controller), so it follows changes made elsewhere while open.
ColumnLayout {
    id: panel
    property string viewKey
    property string presentation: "sheet"  // "popover" or "sheet"
    property bool allowGrouping: true
    readonly property bool compact: presentation === "popover"
    readonly property ViewPreferencesController preferences: ViewPreferencesContext.controller
    // Read in every binding below so each re-evaluates when the controller
    // publishes (a bare "revision;" statement is compiled away).
    readonly property int revision: preferences ? preferences.revision : -1
    readonly property string field: revision >= 0 ? preferences.sortFieldOf(viewKey) : "name"
    readonly property bool ascending: revision >= 0 ? preferences.isAscending(viewKey) : true
    readonly property string grouping: revision >= 0 ? preferences.groupingOf(viewKey) : "none"
    // The field current when the panel opened takes the focus.
    property string openedField: ""
    Component.onCompleted: openedField = field
    // Gives the keyboard focus to the row of the field that was current when
    // the panel opened; called once its surface is open.
    function focusOpenedField() {
        for (let i = 0; i < sortRows.count; ++i) {
            const row = sortRows.itemAt(i)
            if (row && row.modelData.value === openedField)
                row.forceActiveFocus(Qt.OtherFocusReason)
        }
    }
    spacing: compact ? 4 : 8

    AppText {
        text: qsTr("Sort by")
        textStyle: panel.compact ? Theme.titleSmall : Theme.titleMedium
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.topMargin: panel.compact ? 4 : 8
    }
    Repeater {
        id: sortRows
        model: [
            { value: "name", label: qsTr("Name"), icon: "sort_by_alpha" },
            { value: "dateCreated", label: qsTr("Date created"), icon: "calendar_today" },
            { value: "dateModified", label: qsTr("Date modified"), icon: "edit_calendar" },
            { value: "dateOpened", label: qsTr("Last opened"), icon: "history" }
        ]
        delegate: OptionRow {
            required property var modelData
            label: modelData.label
            iconName: modelData.icon
            dense: panel.compact
            selected: panel.field === modelData.value
            autofocus: panel.openedField === modelData.value
            Layout.fillWidth: true
            onClicked: if (panel.preferences) panel.preferences.chooseSortField(panel.viewKey, modelData.value)
        }
    }
    SectionHeader {
        title: qsTr("Direction")
        horizontalPadding: 12
        topPadding: panel.compact ? 8 : 12
        Layout.fillWidth: true
    }
    ChoiceControl {
        dense: panel.compact
        options: panel.field === "name"
            ? [{ value: true, label: qsTr("A to Z") }, { value: false, label: qsTr("Z to A") }]
            : [{ value: true, label: qsTr("Oldest first") }, { value: false, label: qsTr("Newest first") }]
        selected: panel.ascending
        onChanged: value => { if (panel.preferences) panel.preferences.chooseAscending(panel.viewKey, value) }
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
    }
    Rectangle {
        visible: panel.allowGrouping
        height: 1
        color: Theme.outlineVariant
        Layout.fillWidth: true
        Layout.topMargin: 8
    }
    SectionHeader {
        visible: panel.allowGrouping
        title: qsTr("Group by")
        horizontalPadding: 12
        topPadding: panel.compact ? 4 : 8
        Layout.fillWidth: true
    }
    ChoiceControl {
        visible: panel.allowGrouping
        dense: panel.compact
        options: [{ value: "none", label: qsTr("None") }, { value: "host", label: qsTr("Website") }]
        selected: panel.grouping
        onChanged: value => { if (panel.preferences) panel.preferences.chooseGrouping(panel.viewKey, value) }
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        Layout.bottomMargin: 8
    }
}

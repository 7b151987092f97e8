import QtQuick
import QtQuick.Layouts
import Quillbox

// Stands in for the top bar while rows are selected: how many, and a way out.
Rectangle {
    id: bar
    property SelectionController selection
    color: Theme.secondaryContainer
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8
        RowIconButton {
            objectName: "selectionClear"
            iconName: "close"
            tooltip: qsTr("Clear selection")
            iconColor: Theme.textOnSecondaryContainer
            onClicked: if (bar.selection) bar.selection.clear()
        }
        AppText {
            text: bar.selection ? String(bar.selection.count) : ""
            textStyle: Theme.titleLarge
            color: Theme.textOnSecondaryContainer
            wrapMode: Text.NoWrap
            Layout.fillWidth: true
        }
    }
}

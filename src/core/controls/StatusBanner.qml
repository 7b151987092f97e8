import QtQuick
import QtQuick.Layouts
import Quillbox

// A rounded box with an icon and a message; "warning" or "error" tone.
// Screen readers announce it when it appears or changes.
Rectangle {
    id: root
    property string message
    property string tone: "warning"
    readonly property bool isError: tone === "error"
    implicitHeight: row.implicitHeight + 24
    implicitWidth: 320
    radius: 12
    color: isError ? Theme.errorContainer : Theme.warningContainer
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message
    Accessible.description: message


    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        Icon {
            name: root.isError ? "error_outline" : "warning_amber"
            size: 20
            color: root.isError ? Theme.textOnErrorContainer : Theme.warning
            Layout.alignment: Qt.AlignTop
        }
        AppText {
            text: root.message
            textStyle: Theme.bodyMedium
            color: root.isError ? Theme.textOnErrorContainer : Theme.textOnWarningContainer
            Layout.fillWidth: true
        }
    }
}

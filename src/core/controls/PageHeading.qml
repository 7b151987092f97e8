import QtQuick
import QtQuick.Layouts
import Quillbox

// The page title in the medium headline style, marked as a header, with the
// given controls on the same line.
RowLayout {
    id: root
    property string title
    default property alias trailing: trailingRow.data
    spacing: 8
    AppText {
        objectName: "pageTitle"
        text: root.title
        textStyle: Theme.headlineMedium
        elide: Text.ElideRight
        maximumLineCount: 2
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Row {
        id: trailingRow
        spacing: 4
        Layout.alignment: Qt.AlignVCenter
    }
}

import QtQuick
import QtQuick.Layouts
import Quillbox

// A section title in the large label style and the primary colour, marked
// as a header; an optional trailing text (a count) shares its line.
Item {
    id: root
    property string title
    property string trailingText
    property real horizontalPadding: 16
    property real topPadding: 16
    property real bottomPadding: 8
    implicitHeight: row.implicitHeight + topPadding + bottomPadding
    implicitWidth: row.implicitWidth + 2 * horizontalPadding

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: root.horizontalPadding
        anchors.rightMargin: root.horizontalPadding
        anchors.topMargin: root.topPadding
        anchors.bottomMargin: root.bottomPadding
        spacing: 8
        AppText {
            text: root.title
            textStyle: Theme.labelLarge
            color: Theme.primary
            maximumLineCount: 2
            elide: Text.ElideRight
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AppText {
            visible: root.trailingText !== ""
            text: root.trailingText
            textStyle: Theme.labelMedium
            color: Theme.textOnSurfaceVariant
            wrapMode: Text.NoWrap
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Quillbox

// The title bar of a screen above the shell: Back, the title (a heading for
// screen readers) and the screen's trailing actions (the children), tinted
// while the content under it is scrolled. Declare it before the screen's
// list so that Tab and screen readers meet the heading, Back and the
// actions first. `covered` hides the bar's own row while something else
// (a selection bar) takes its place.
//
// title: the heading's text
// titleObjectName: the heading's objectName, for tests
// scrolled: whether the content under the bar is scrolled
// back(): Back was pressed
Rectangle {
    id: bar
    property string title
    property string titleObjectName: ""
    property bool scrolled: false
    property bool covered: false
    default property alias actions: trailing.data
    readonly property alias backButton: backButton
    signal back()

    height: 64
    z: 2
    color: scrolled ? Theme.surfaceContainer : Theme.groupedCanvas

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 12
        spacing: 8
        visible: !bar.covered

        RowIconButton {
            id: backButton
            objectName: "backButton"
            iconName: "arrow_back"
            mirrorIconInRtl: true
            // Qt's own wording for Back, from Qt's catalog.
            readonly property string qtContext: "QShortcut"
            tooltip: UiLanguage.language.length >= 0 ? qsTranslate(qtContext, "Back") : ""
            onClicked: bar.back()
            Layout.alignment: Qt.AlignVCenter
        }
        AppText {
            objectName: bar.titleObjectName
            text: bar.title
            textStyle: Theme.titleLarge
            maximumLineCount: 1
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
        }
        Row {
            id: trailing
            spacing: 4
            Layout.alignment: Qt.AlignVCenter
        }
    }
}

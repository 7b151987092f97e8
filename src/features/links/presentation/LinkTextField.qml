import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// A labelled, filled text field of the link screens with its error text
// under it and an optional item at its trailing end. Multi-line fields grow
// from `minimumLines` to `maximumLines` and then scroll.
ColumnLayout {
    id: root
    property string label
    property string text
    property string errorText
    property bool multiline: false
    property int minimumLines: 3
    property int maximumLines: 6
    property int inputHints: Qt.ImhNone
    property Item editor: multiline ? area : line
    default property alias trailing: trailingHolder.data
    // Only shown trailing items take room from the text.
    readonly property real trailingWidth: {
        let w = 0
        for (let i = 0; i < trailingHolder.children.length; ++i) {
            const c = trailingHolder.children[i]
            if (c.visible)
                w = Math.max(w, c.width)
        }
        return w
    }
    signal edited(string text)
    signal accepted()
    spacing: 4

    function focusField() { editor.forceActiveFocus() }

    AppText {
        text: root.label
        textStyle: Theme.labelLarge
        color: root.errorText !== "" ? Theme.error : (root.editor.activeFocus ? Theme.primary : Theme.textOnSurfaceVariant)
        Layout.fillWidth: true
        Accessible.ignored: true
    }
    Rectangle {
        id: box
        radius: 12
        color: Theme.surfaceContainerHigh
        border.width: root.errorText !== "" ? 2 : root.editor.activeFocus ? 2 : 1
        border.color: root.errorText !== "" ? Theme.error : root.editor.activeFocus ? Theme.primary : Theme.outlineVariant
        Layout.fillWidth: true
        Layout.preferredHeight: root.multiline
            ? Math.min(Math.max(area.contentHeight, lineHeight * root.minimumLines), lineHeight * root.maximumLines) + 28
            : 52
        readonly property real lineHeight: Theme.bodyLarge.lineHeight

        TextField {
            id: line
            objectName: root.objectName + "Input"
            visible: !root.multiline
            anchors.fill: parent
            text: root.text
            // Room for the trailing item at the end of the reading direction.
            readonly property real endRoom: root.trailingWidth > 0 ? root.trailingWidth + 8 : 0
            leftPadding: 16 + (root.LayoutMirroring.enabled ? endRoom : 0)
            rightPadding: 16 + (root.LayoutMirroring.enabled ? 0 : endRoom)
            color: Theme.textOnSurface
            selectionColor: Theme.primary
            selectedTextColor: Theme.textOnPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyLarge.size
            inputMethodHints: root.inputHints
            background: null
            Accessible.name: root.label
            Accessible.description: root.errorText
            onTextEdited: root.edited(text)
            onAccepted: root.accepted()
        }
        Flickable {
            id: flick
            visible: root.multiline
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            contentWidth: width
            contentHeight: area.implicitHeight
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            TextArea.flickable: TextArea {
                id: area
                objectName: root.objectName + "Input"
                text: root.text
                wrapMode: TextEdit.Wrap
                leftPadding: 14
                rightPadding: 14
                topPadding: 12
                bottomPadding: 12
                color: Theme.textOnSurface
                selectionColor: Theme.primary
                selectedTextColor: Theme.textOnPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge.size
                inputMethodHints: root.inputHints
                background: null
                Accessible.name: root.label
                // Tab moves on instead of typing a tab.
                KeyNavigation.priority: KeyNavigation.BeforeItem
                Keys.onTabPressed: event => { nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason) }
                Keys.onBacktabPressed: event => { nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason) }
                onTextChanged: if (activeFocus) root.edited(text)
            }
        }
        Item {
            id: trailingHolder
            width: root.trailingWidth
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            x: root.LayoutMirroring.enabled ? 14 : parent.width - width - 14
        }
    }
    AppText {
        objectName: root.objectName + "Error"
        visible: root.errorText !== ""
        text: root.errorText
        textStyle: Theme.bodySmall
        color: Theme.error
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
}

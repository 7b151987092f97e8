import QtQuick
import QtQuick.Controls
import Quillbox

// A pill-shaped filled field with a search icon at the start, the hint, and
// while it holds text a clear button at the end.
TextField {
    id: field
    property string hint
    // Qt's own wording for the clear button, from Qt's catalog.
    readonly property string clearTooltip: UiLanguage.language.length >= 0 ? qsTranslate(qtContext, "Delete") : ""
    readonly property string qtContext: "QLineEdit"
    signal searchRequested(string text)
    placeholderText: hint
    placeholderTextColor: Theme.textOnSurfaceVariant
    color: Theme.textOnSurface
    selectionColor: Theme.primary
    selectedTextColor: Theme.textOnPrimary
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyLarge.size
    // Padding is not mirrored with the layout: the icon's side is the start.
    readonly property real startPadding: 48
    readonly property real endPadding: text.length > 0 ? 48 : 20
    leftPadding: LayoutMirroring.enabled ? endPadding : startPadding
    rightPadding: LayoutMirroring.enabled ? startPadding : endPadding
    topPadding: 14
    bottomPadding: 14
    // An empty field puts the cursor on the layout's start side; typed text
    // takes its own direction.
    horizontalAlignment: text === "" ? TextInput.AlignLeft : undefined
    inputMethodHints: Qt.ImhNoPredictiveText
    EnterKey.type: Qt.EnterKeySearch
    Accessible.role: Accessible.EditableText
    Accessible.name: hint
    onAccepted: searchRequested(text)
    Keys.onEscapePressed: event => { if (text.length > 0) { clear(); event.accepted = true } else event.accepted = false }

    background: Rectangle {
        implicitHeight: 52
        implicitWidth: 240
        radius: height / 2
        color: Theme.surfaceContainerHigh
        border.width: field.visualFocus || field.activeFocus ? 2 : 0
        border.color: Theme.primary
        Icon {
            name: "search"
            size: 24
            color: Theme.textOnSurfaceVariant
            x: field.LayoutMirroring.enabled ? parent.width - width - 14 : 14
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    RowIconButton {
        objectName: "searchClear"
        visible: field.text.length > 0
        iconName: "close"
        tooltip: field.clearTooltip
        x: field.LayoutMirroring.enabled ? 6 : field.width - width - 6
        anchors.verticalCenter: parent.verticalCenter
        focusPolicy: Qt.TabFocus
        onClicked: { field.clear(); field.forceActiveFocus() }
    }
}

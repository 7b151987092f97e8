import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// showIconPicker: a bottom sheet with a search field and a grid of tiles:
// no icon, an emoji of the user's choice, and the built-in icon keys that
// contain the query. A tile answers { iconKey } (null for no icon);
// dismissing the sheet answers nothing (undefined).
Popup {
    id: sheet
    objectName: "iconPickerSheet"
    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    property string currentKey
    property var answer: null
    readonly property string query: search.text.trim().toLowerCase()
    readonly property var keys: CategoryFormRules.iconKeysMatching(search.text)
    readonly property bool currentIsEmoji: UiRules.isEmojiKey(currentKey)

    // Opens with the current key ("" for none).
    function show(currentKey, answer) {
        if (sheet.answer)
            finish(undefined)
        sheet.currentKey = currentKey || ""
        sheet.answer = answer || null
        search.text = ""
        flick.contentY = 0
        open()
    }
    function finish(result) {
        const reply = sheet.answer
        sheet.answer = null
        if (visible)
            close()
        if (typeof reply === "function")
            reply(result)
    }
    onOpened: search.forceActiveFocus()
    onClosed: if (sheet.answer && !emojiDialog.visible) finish(undefined)

    readonly property real areaWidth: parent ? parent.width : 640
    readonly property real areaHeight: parent ? parent.height : 480
    // Kept above the on-screen keyboard where there is one.
    readonly property real keyboardHeight: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    width: Math.min(areaWidth, 640)
    height: Math.min(implicitHeight, (areaHeight - keyboardHeight) * 0.9)
    x: (areaWidth - width) / 2
    y: areaHeight - keyboardHeight - height
    topPadding: 28
    bottomPadding: 16
    leftPadding: 24
    rightPadding: 24
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }

    background: Rectangle {
        radius: 28
        color: Theme.surfaceContainerLow
        Rectangle {
            width: 32; height: 4; radius: 2
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            color: Theme.textOnSurfaceVariant
            opacity: 0.4
        }
        Rectangle { width: parent.width; height: 28; anchors.bottom: parent.bottom; color: parent.color }
    }
    DragHandler {
        target: null
        yAxis.enabled: true
        xAxis.enabled: false
        onActiveChanged: if (!active && centroid.position.y - centroid.pressPosition.y > 80) sheet.close()
    }
    enter: Transition {
        enabled: !Theme.reducedMotion
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.shortDuration; easing.type: Easing.OutCubic }
    }

    component Tile: AbstractButton {
        id: tile
        property bool selected: false
        property string iconName
        property string emoji
        width: 48
        height: 48
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.checkable: true
        Accessible.checked: selected
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        ToolTip.visible: hovered && Accessible.name !== ""
        ToolTip.text: Accessible.name
        ToolTip.delay: 500
        background: Rectangle {
            radius: 12
            color: tile.selected ? Theme.primaryContainer : Theme.surfaceContainerHighest
            border.width: tile.selected ? 2 : 0
            border.color: Theme.primary
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: Theme.textOnSurface
                opacity: tile.down ? 0.10 : tile.hovered ? 0.08 : 0
            }
            FocusRing { target: tile; cornerRadius: 14; anchors.margins: -3; anchors.fill: parent }
        }
        contentItem: Item {
            Icon {
                visible: tile.emoji === ""
                anchors.centerIn: parent
                name: tile.iconName
                size: 24
                color: tile.selected ? Theme.textOnPrimaryContainer : Theme.textOnSurfaceVariant
            }
            Text {
                visible: tile.emoji !== ""
                anchors.centerIn: parent
                text: tile.emoji
                font.family: Theme.emojiFamily
                font.pixelSize: 22
                textFormat: Text.PlainText
            }
        }
    }

    contentItem: ColumnLayout {
        LayoutMirroring.enabled: UiLanguage.rightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 16
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Choose an icon")
        AppText {
            text: qsTr("Choose an icon")
            textStyle: Theme.titleLarge
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
        }
        AppSearchField {
            id: search
            objectName: "iconSearch"
            hint: qsTr("Search icons")
            Layout.fillWidth: true
            // Escape on an empty field closes the sheet.
        }
        Flickable {
            id: flick
            objectName: "iconGridFlick"
            clip: true
            contentHeight: grid.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            implicitHeight: grid.implicitHeight
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: grid.implicitHeight
            ScrollBar.vertical: AppScrollBar { }
            Flow {
                id: grid
                objectName: "iconGrid"
                width: flick.width
                spacing: 8
                Tile {
                    objectName: "iconTileNone"
                    iconName: "block"
                    selected: sheet.currentKey === ""
                    Accessible.name: qsTr("No icon")
                    onClicked: sheet.finish({ iconKey: null })
                }
                Tile {
                    objectName: "iconTileEmoji"
                    emoji: "\u{1F600}"
                    selected: sheet.currentIsEmoji
                    Accessible.name: qsTr("Emoji")
                    onClicked: emojiDialog.ask(function (emoji) {
                        if (emoji !== undefined)
                            sheet.finish({ iconKey: UiRules.keyForEmoji(emoji) })
                        else
                            search.forceActiveFocus()
                    })
                }
                AppText {
                    objectName: "iconNoResults"
                    visible: sheet.keys.length === 0
                    width: grid.width
                    topPadding: 8
                    text: qsTr("No results for “%1”").arg(search.text.trim())
                    textStyle: Theme.bodyMedium
                    color: Theme.textOnSurfaceVariant
                }
                Repeater {
                    model: sheet.keys
                    Tile {
                        required property string modelData
                        objectName: "iconTile_" + modelData
                        iconName: UiRules.categoryIcon(modelData)
                        selected: sheet.currentKey === modelData
                        // Read again when the language changes.
                        Accessible.name: UiLanguage.language, UiRules.categoryIconLabel(modelData)
                        onClicked: sheet.finish({ iconKey: modelData })
                    }
                }
            }
        }
    }

    EmojiDialog { id: emojiDialog }
}

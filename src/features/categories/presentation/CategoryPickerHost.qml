import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillbox

// Answers the requests made through CategoryPicker.show(): the picker over
// the whole window, as a dialog (at most 520 wide) when the window is at
// least 600 wide, else as a bottom sheet. Every opening reads the candidates
// of that moment and starts at `startAt` (the category the item is in now)
// or at the top level. Confirm answers the place,
// Cancel, Escape, a click outside or a new request answer nothing.
Item {
    id: host
    objectName: "categoryPickerHost"
    anchors.fill: parent

    property var answer: null
    property string title
    property string confirmLabel
    property string startNote
    // What had the keyboard focus when the picker was asked for, outside
    // any popup (a row, not the entry of the row's menu that asked); it
    // gets the focus back when the picker closes.
    property Item opener: null
    property Item lastFocusOutsidePopups: null
    function inPopup(item) {
        for (let p = item; p; p = p.parent) {
            if (p === Overlay.overlay)
                return true
        }
        return false
    }
    Connections {
        target: host.Window.window
        function onActiveFocusItemChanged() {
            const item = host.Window.activeFocusItem
            if (item && !host.inPopup(item))
                host.lastFocusOutsidePopups = item
        }
    }
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool dialogLook: windowWidth >= Theme.mediumWidth

    Connections {
        target: CategoryPicker
        function onRequested(options, answer) { host.show(options, answer) }
    }

    function show(options, answer) {
        // An open picker gives way to the new question and answers nothing.
        if (popup.visible || host.answer)
            host.finish(undefined)
        host.answer = answer || null
        host.opener = Window.activeFocusItem && !inPopup(Window.activeFocusItem) ? Window.activeFocusItem
                                                                                 : lastFocusOutsidePopups
        host.title = options.title || ""
        host.confirmLabel = options.confirmLabel || ""
        pickerModel.allowTopLevel = options.allowTopLevel === true
        pickerModel.blockedIds = options.blockedIds || []
        pickerModel.startId = options.startAt || ""
        host.startNote = options.startNote || ""
        pickerModel.load(options.excludeSubtreesOf || [])
        popup.open()
    }

    function finish(result) {
        const reply = host.answer
        host.answer = null
        if (popup.visible)
            popup.close()
        if (typeof reply === "function")
            reply(result)
    }

    CategoryPickerModel {
        id: pickerModel
        objectName: "categoryPickerModel"
        onReadyChanged: if (ready && popup.visible) panel.focusFirst()
    }

    Popup {
        id: popup
        objectName: "categoryPicker"
        parent: Overlay.overlay
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        readonly property real areaWidth: parent ? parent.width : host.width
        readonly property real areaHeight: parent ? parent.height : host.height
        width: host.dialogLook ? Math.min(520, areaWidth - 48) : Math.min(areaWidth, 640)
        height: Math.min(implicitHeight, areaHeight - (host.dialogLook ? 48 : 24))
        x: (areaWidth - width) / 2
        y: host.dialogLook ? (areaHeight - height) / 2 : areaHeight - height
        topPadding: host.dialogLook ? 24 : 28
        bottomPadding: host.dialogLook ? 20 : 16
        leftPadding: 0
        rightPadding: 0
        onClosed: {
            if (host.answer)
                host.finish(undefined)
            // A menu that asked for the picker has closed by now: its row
            // had the focus before it and takes it again.
            // Only when the focus was left nowhere: what took it since keeps it.
            Qt.callLater(() => {
                const back = host.opener
                host.opener = null
                const now = host.Window.activeFocusItem
                const lost = !now || !now.visible || (host.Window.window && now === host.Window.window.contentItem)
                if (lost && back && back.visible && !popup.visible)
                    back.forceActiveFocus(Qt.PopupFocusReason)
            })
        }
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }

        background: Rectangle {
            radius: 28
            color: host.dialogLook ? Theme.surfaceContainerHigh : Theme.surfaceContainerLow
            Rectangle {
                visible: !host.dialogLook
                width: 32; height: 4; radius: 2
                anchors.horizontalCenter: parent.horizontalCenter
                y: 12
                color: Theme.textOnSurfaceVariant
                opacity: 0.4
            }
            // A sheet sits on the window's bottom edge: square bottom corners.
            Rectangle {
                visible: !host.dialogLook
                width: parent.width; height: 28
                anchors.bottom: parent.bottom
                color: parent.color
            }
        }
        // Dragging the sheet down far enough closes it.
        DragHandler {
            enabled: !host.dialogLook
            target: null
            yAxis.enabled: true
            xAxis.enabled: false
            onActiveChanged: if (!active && centroid.position.y - centroid.pressPosition.y > 80) popup.close()
        }
        contentItem: CategoryPickerPanel {
            id: panel
            objectName: "categoryPickerPanel"
            LayoutMirroring.enabled: UiLanguage.rightToLeft
            LayoutMirroring.childrenInherit: true
            model: pickerModel
            title: host.title
            confirmLabel: host.confirmLabel
            startNote: host.startNote
            sidePadding: 24
            onConfirmed: host.finish(pickerModel.result())
            onCancelled: host.finish(undefined)
        }
        enter: Transition {
            enabled: !Theme.reducedMotion
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.shortDuration; easing.type: Easing.OutCubic }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillbox

// Content in a floating surface next to a control: aligned with the anchor's
// end edge (its left edge in right-to-left), kept inside the window margins,
// flipped up when it would reach below the bottom margin. Opens with a
// 150 ms ease-out fade and grow from 94 %, from its top corner on the end
// side; no animation when reduced motion is asked for. A click outside
// closes it; `barrierLabel` names the outside area for screen readers.
Popup {
    id: pop
    property Item anchorItem
    property string barrierLabel
    property bool rightToLeft: UiLanguage.rightToLeft
    property var placement: ({ x: 0, y: 0, width: 320, maxHeight: 400, growFromRight: true })
    parent: Overlay.overlay
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    x: placement.x
    y: placement.y
    width: placement.width
    height: Math.min(implicitHeight, placement.maxHeight)
    Overlay.modal: Item {
        Accessible.role: Accessible.Button
        Accessible.name: pop.barrierLabel
    }

    function place() {
        const win = parent ? parent : null
        if (!win)
            return
        let ax = 0, ay = 0, aw = -1, ah = 0
        if (anchorItem) {
            const p = anchorItem.mapToItem(win, 0, 0)
            ax = p.x; ay = p.y; aw = anchorItem.width; ah = anchorItem.height
        }
        placement = UiRules.placePopover(win.width, win.height, ax, ay, aw, ah, implicitHeight, rightToLeft)
    }
    onAboutToShow: place()
    onImplicitHeightChanged: if (visible) place()

    background: Rectangle {
        radius: 20
        color: Theme.surfaceContainerHigh
        border.width: 1
        border.color: Theme.outlineVariant
    }
    enter: Transition {
        enabled: !Theme.reducedMotion
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.shortDuration; easing.type: Easing.OutCubic }
            NumberAnimation { property: "scale"; from: 0.94; to: 1; duration: Theme.shortDuration; easing.type: Easing.OutCubic }
        }
    }
    exit: Transition {}
    transformOrigin: placement.growFromRight ? Popup.TopRight : Popup.TopLeft
}

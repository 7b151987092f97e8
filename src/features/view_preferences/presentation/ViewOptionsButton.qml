import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillbox

// The toolbar button that changes how a list is sorted and grouped. In
// expanded layout it opens the panel as a popover anchored to itself and
// stays marked while it is open; otherwise as a bottom sheet.
RowIconButton {
    id: button
    property string viewKey
    property bool allowGrouping: true
    readonly property bool expanded: Theme.isExpandedLayout(Window.width)
    iconName: allowGrouping ? "tune" : "sort"
    tooltip: allowGrouping ? qsTr("Sort and group") : qsTr("Sort")
    selected: popover.visible
    onClicked: expanded ? popover.open() : sheet.open()

    AnchoredPopover {
        id: popover
        objectName: "viewOptionsPopover"
        anchorItem: button
        barrierLabel: qsTr("Sort by")
        onOpened: if (contentItem.item) contentItem.item.focusOpenedField()
        contentItem: Loader {
            active: popover.visible
            LayoutMirroring.enabled: UiLanguage.rightToLeft
            LayoutMirroring.childrenInherit: true
            sourceComponent: ViewOptionsPanel {
                viewKey: button.viewKey
                allowGrouping: button.allowGrouping
                presentation: "popover"
            }
        }
        padding: 8
    }
    Popup {
        id: sheet
        objectName: "viewOptionsSheet"
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        focus: true
        width: Math.min(parent ? parent.width : 640, 640)
        // Follows the panel once it is loaded (the popup would keep the size
        // it had when it opened, before the panel existed).
        height: Math.min(implicitHeight, parent ? parent.height : implicitHeight)
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? parent.height - height : 0
        padding: 16
        topPadding: 28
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
            // Square bottom corners: the sheet sits on the window's edge.
            Rectangle { width: parent.width; height: 28; anchors.bottom: parent.bottom; color: parent.color }
        }
        // Dragging the sheet down far enough closes it.
        DragHandler {
            target: null
            yAxis.enabled: true
            xAxis.enabled: false
            onActiveChanged: if (!active && centroid.position.y - centroid.pressPosition.y > 80) sheet.close()
        }
        contentItem: Loader {
            active: sheet.visible
            LayoutMirroring.enabled: UiLanguage.rightToLeft
            LayoutMirroring.childrenInherit: true
            sourceComponent: ViewOptionsPanel {
                viewKey: button.viewKey
                allowGrouping: button.allowGrouping
                presentation: "sheet"
            }
        }
        onOpened: if (contentItem.item) contentItem.item.focusOpenedField()
        enter: Transition {
            enabled: !Theme.reducedMotion
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.shortDuration; easing.type: Easing.OutCubic }
        }
    }
}

import QtQuick
import QtQuick.Controls
import Quillbox

// A filled button: radius 12, padding 16 by 12; `destructive` uses the error
// colours, else primary. While `busy`, a small spinner takes the icon's place.
Button {
    id: control
    property string iconName: ""
    property bool busy: false
    property bool destructive: false
    readonly property color fill: destructive ? Theme.error : Theme.primary
    readonly property color ink: destructive ? Theme.textOnError : Theme.textOnPrimary
    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 12
    Accessible.name: text
    // A screen reader's "activate" is a click (Qt Quick 6.4 only signals it).
    Accessible.onPressAction: clicked()
    contentItem: Row {
        spacing: 8
        // Made only while busy: most buttons never spin, and a hidden shape
        // still costs its scene-graph node.
        Loader {
            active: control.busy
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: InlineSpinner {
                width: 18
                height: 18
                color: control.enabled ? control.ink : Theme.textOnSurface
            }
        }
        Icon {
            visible: control.iconName !== "" && !control.busy
            name: control.iconName
            size: 18
            color: control.enabled ? control.ink : Theme.textOnSurface
            opacity: control.enabled ? 1 : 0.38
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            text: control.text
            textStyle: Theme.labelLarge
            // Inactive: on-surface at 38 %, as Material draws it.
            color: control.enabled ? control.ink : Theme.textOnSurface
            opacity: control.enabled ? 1 : 0.38
            wrapMode: Text.NoWrap
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        implicitHeight: 40
        implicitWidth: 64
        radius: 12
        color: control.enabled ? control.fill
            : Qt.rgba(Theme.textOnSurface.r, Theme.textOnSurface.g, Theme.textOnSurface.b, 0.12)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: control.ink
            opacity: control.down ? 0.10 : control.hovered ? 0.08 : 0
        }
        FocusRing { target: control; cornerRadius: 14; anchors.margins: -3; anchors.fill: parent }
    }
}

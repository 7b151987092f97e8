import QtQuick
import Quillbox

// One Material icon drawn from the icon font by its ligature name: the
// outlined face, or the filled one when `filled` is set. Mirrored in
// right-to-left layouts when `mirrorInRtl` is set (arrows, chevrons).
Text {
    id: root
    property string name
    property real size: 24
    property bool filled: false
    property bool mirrorInRtl: false
    text: name
    color: Theme.textOnSurfaceVariant
    font.family: filled ? "Material Icons" : Theme.iconFamily
    font.pixelSize: size
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
    Accessible.ignored: true
    transform: Scale {
        origin.x: root.width / 2
        xScale: root.mirrorInRtl && root.LayoutMirroring.enabled ? -1 : 1
    }
}

import QtQuick
import Quillbox

// One Material Symbols (outlined) icon, drawn from the icon font by its
// ligature name. Mirrored in right-to-left layouts when `mirrorInRtl` is set.
Text {
    id: root
    property string name
    property real size: 24
    property bool mirrorInRtl: false
    text: name
    color: Theme.textOnSurfaceVariant
    font.family: "Material Icons Outlined"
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

import QtQuick
import QtQuick.Shapes
import Quillbox

// A 20-pixel indeterminate progress circle with a 2-pixel stroke, in place
// of a row's trailing control while its action runs.
Item {
    id: root
    property color color: Theme.primary
    property real strokeWidth: 2
    implicitWidth: 20
    implicitHeight: 20
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("Working")

    Shape {
        id: arc
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: root.color
            strokeWidth: root.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width / 2; centerY: root.height / 2
                radiusX: (root.width - root.strokeWidth) / 2; radiusY: (root.height - root.strokeWidth) / 2
                startAngle: 0
                sweepAngle: 270
            }
        }
        RotationAnimator on rotation {
            from: 0; to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.visible
        }
    }
}

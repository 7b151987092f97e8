import QtQuick
import Quillbox

// Held on screen while the start-up task warms the library: the logo, a
// 16-pixel gap, the product name, a 24-pixel gap and a progress circle.
Rectangle {
    id: root
    objectName: "splashScreen"
    color: Theme.groupedCanvas
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Loading Quillbox")

    // A plain column rather than a layout: the splash is the first frame,
    // and the layouts module would be loaded just for it.
    Column {
        anchors.centerIn: parent
        spacing: 0
        AppLogo { size: 88; anchors.horizontalCenter: parent.horizontalCenter }
        Item { width: 1; height: 16 }
        Text {
            text: "Quillbox"
            color: Theme.textOnSurface
            font.family: Theme.fontFamily
            font.pixelSize: Theme.headlineSmall.size
            font.weight: Theme.headlineSmall.weight
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Item { width: 1; height: 24 }
        // A light spinner: a three-quarter ring cut from a circle outline by
        // two clipping boxes and turned by the render thread, so the first
        // frame needs no painting and no control style.
        Item {
            id: spinner
            readonly property real stroke: 3.5
            width: 32
            height: 32
            anchors.horizontalCenter: parent.horizontalCenter
            Accessible.role: Accessible.ProgressBar
            Accessible.name: qsTr("Loading")
            // The right half, then the lower left quarter.
            Item {
                x: 16
                width: 16
                height: 32
                clip: true
                Rectangle {
                    x: -15
                    y: 1
                    width: 30
                    height: 30
                    radius: 15
                    color: "transparent"
                    border.width: spinner.stroke
                    border.color: Theme.primary
                }
            }
            Item {
                y: 16
                width: 16
                height: 16
                clip: true
                Rectangle {
                    x: 1
                    y: -15
                    width: 30
                    height: 30
                    radius: 15
                    color: "transparent"
                    border.width: spinner.stroke
                    border.color: Theme.primary
                }
            }
            // Round caps at both ends of the arc.
            Rectangle {
                x: 16 - width / 2
                y: 1
                width: spinner.stroke
                height: spinner.stroke
                radius: width / 2
                color: Theme.primary
            }
            Rectangle {
                x: 1
                y: 16 - height / 2
                width: spinner.stroke
                height: spinner.stroke
                radius: width / 2
                color: Theme.primary
            }
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                running: spinner.visible
            }
        }
    }
}

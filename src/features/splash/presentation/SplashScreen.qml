import QtQuick
import QtQuick.Layouts
import Quillbox

// Held on screen while the start-up task warms the library: the logo, a
// 16-pixel gap, the product name, a 24-pixel gap and a progress circle.
Rectangle {
    id: root
    objectName: "splashScreen"
    color: Theme.groupedCanvas
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Loading Quillbox")

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 0
        AppLogo { size: 88; Layout.alignment: Qt.AlignHCenter }
        Text {
            text: "Quillbox"
            color: Theme.textOnSurface
            font.family: Theme.fontFamily
            font.pixelSize: Theme.headlineSmall.size
            font.weight: Theme.headlineSmall.weight
            Layout.topMargin: 16
            Layout.alignment: Qt.AlignHCenter
        }
        // A light spinner: an arc painted once and turned by the render
        // thread, so the splash pulls in no control style.
        Canvas {
            id: spinner
            implicitWidth: 32
            implicitHeight: 32
            Layout.topMargin: 24
            Layout.alignment: Qt.AlignHCenter
            Accessible.role: Accessible.ProgressBar
            Accessible.name: qsTr("Loading")
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.lineWidth = 3.5
                ctx.lineCap = "round"
                ctx.strokeStyle = String(Theme.primary)
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, width / 2 - 3, 0, Math.PI * 1.4)
                ctx.stroke()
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

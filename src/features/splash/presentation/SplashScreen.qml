import QtQuick
import QtQuick.Layouts
import Quillbox

// Held on screen while the start-up task warms the library.
Rectangle {
    id: root
    objectName: "splashScreen"
    color: Theme.surface
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Loading Quillbox")

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 20
        AppLogo { size: 88; Layout.alignment: Qt.AlignHCenter }
        Text {
            text: "Quillbox"
            color: Theme.textOnSurface
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleLarge.size
            font.weight: Font.Medium
            Layout.alignment: Qt.AlignHCenter
        }
        // A light spinner: an arc painted once and turned by the render
        // thread, so the splash pulls in no control style.
        Canvas {
            id: spinner
            implicitWidth: 32
            implicitHeight: 32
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

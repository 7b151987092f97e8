import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// The only screen while the application is locked. It asks for the owner's
// verification on its own once its first frame is on screen (not before, so
// the prompt never opens over a window that shows nothing yet), and again
// with its button. It covers the whole window: nothing of the library shows
// behind it.
Rectangle {
    id: root
    objectName: "lockScreen"
    color: Theme.surface
    focus: true
    readonly property alias controller: lock
    property bool started: false

    LockScreenController {
        id: lock
        onPromptFinished: failed => {
            // Back to the button, so Return or Space tries again.
            if (failed)
                unlockButton.forceActiveFocus(Qt.OtherFocusReason)
        }
    }

    function startOnce() {
        if (started)
            return
        started = true
        lock.prompt()
    }

    Connections {
        target: root.Window.window
        enabled: !root.started
        function onFrameSwapped() { root.startOnce() }
    }

    // Clicks and wheel turns stop here: nothing under the lock can be reached.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ColumnLayout {
            id: column
            width: Math.min(360, flick.width - 48)
            x: (flick.width - width) / 2
            y: Math.max(24, (flick.contentHeight - implicitHeight) / 2)
            spacing: 16

            Icon {
                name: "lock"
                size: 64
                color: Theme.primary
                Layout.alignment: Qt.AlignHCenter
            }
            AppText {
                objectName: "lockTitle"
                text: qsTranslate("AppLock", "Quillbox is locked")
                textStyle: Theme.headlineSmall
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            AppText {
                objectName: "lockMessage"
                text: lock.unavailable
                      ? qsTranslate("AppLock", "This device can't check it's you right now, so Quillbox stays locked. Make sure your account has a password and can sign in, then try again.")
                      : lock.failed ? qsTranslate("AppLock", "Couldn't verify it's you. Try again.")
                                    : qsTranslate("AppLock", "Unlock with your device's biometrics or screen lock.")
                textStyle: Theme.bodyMedium
                color: lock.failed ? Theme.error : Theme.textOnSurfaceVariant
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                // A failure is announced as it appears.
                Accessible.role: lock.failed ? Accessible.AlertMessage : Accessible.StaticText
                Accessible.name: text
            }
            RowLayout {
                spacing: 12
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                FilledButton {
                    id: unlockButton
                    objectName: "lockButton"
                    iconName: "lock_open"
                    text: lock.failed ? qsTranslate("AppLock", "Try again") : qsTranslate("AppLock", "Unlock")
                    enabled: !lock.prompting
                    focus: true
                    onClicked: lock.prompt()
                    Keys.onReturnPressed: lock.prompt()
                    Keys.onEnterPressed: lock.prompt()
                }
                // The password was given; the system is checking it.
                InlineSpinner {
                    objectName: "lockChecking"
                    visible: lock.prompting && !(AppLockContext.prompt && AppLockContext.prompt.active)
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// The "Security" section of the settings screen: the App Lock switch and,
// while the lock is on, after how long it locks again. Absent until the
// lock's state is loaded, and on a device that cannot verify its owner, so
// nobody can turn on a lock that could never be opened.
SettingsSection {
    id: section
    objectName: "appLockSection"
    property AppLockSettingsController controller: AppLockSettingsController { }
    title: qsTr("Security")
    visible: controller.shown

    SettingsSwitchTile {
        objectName: "appLockSwitch"
        iconName: "lock"
        title: qsTr("App Lock")
        subtitle: qsTr("Require your device's unlock method to open Quillbox")
        // The stored state: it changes only after a successful verification.
        value: section.controller.lockEnabled
        busy: section.controller.busy
        onToggledTo: value => section.controller.requestEnabled(value)
    }
    SettingsTile {
        id: timeoutRow
        objectName: "appLockTimeout"
        visible: section.controller.lockEnabled
        iconName: "timer"
        title: qsTr("Lock after")
        Accessible.name: title + ", " + section.controller.timeoutLabel
        onClicked: sheet.open()
        trailing: Component {
            RowLayout {
                spacing: 4
                AppText {
                    objectName: "appLockTimeoutValue"
                    text: section.controller.timeoutLabel
                    textStyle: Theme.bodyLarge
                    color: Theme.textOnSurfaceVariant
                    wrapMode: Text.NoWrap
                }
                Icon {
                    name: "arrow_drop_down"
                    size: 24
                }
            }
        }
    }

    // The four timeouts, the current one checked. Choosing one closes the
    // sheet and stores it; closing it otherwise changes nothing.
    Popup {
        id: sheet
        objectName: "appLockTimeoutSheet"
        parent: Overlay.overlay
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        width: parent ? Math.min(parent.width, 640) : 400
        height: parent ? Math.min(parent.height, body.implicitHeight + topPadding + bottomPadding) : body.implicitHeight
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? parent.height - height : 0
        topPadding: 8
        bottomPadding: 24
        leftPadding: 16
        rightPadding: 16
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }
        background: Rectangle {
            color: Theme.surfaceContainerLow
            radius: 28
            // Only the top corners are rounded: the sheet sits on the window's bottom.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }
        }
        enter: Transition {
            NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; duration: Theme.mediumDuration; easing.type: Easing.OutCubic }
        }
        function focusOption(index) {
            const option = options.itemAt(Math.max(0, Math.min(options.count - 1, index)))
            if (option)
                option.forceActiveFocus(Qt.TabFocusReason)
        }
        // The current choice takes the focus, so the keyboard starts there.
        onOpened: {
            const current = options.itemAt(section.controller.timeoutIndex)
            if (current)
                current.forceActiveFocus(Qt.OtherFocusReason)
        }
        onClosed: timeoutRow.forceActiveFocus(Qt.OtherFocusReason)
        contentItem: ColumnLayout {
            id: body
            // Popups live in the window's overlay, outside the mirrored content.
            LayoutMirroring.enabled: UiLanguage.rightToLeft
            LayoutMirroring.childrenInherit: true
            spacing: 2
            Rectangle {
                width: 32
                height: 4
                radius: 2
                color: Theme.outlineVariant
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                Accessible.ignored: true
            }
            AppText {
                text: qsTr("Lock after")
                textStyle: Theme.titleLarge
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.bottomMargin: 8
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            // A fixed count, so a change of language relabels the rows
            // rather than building them anew.
            Repeater {
                id: options
                model: 4
                OptionRow {
                    required property int index
                    objectName: "appLockTimeoutOption" + index
                    label: section.controller.timeoutLabels[index] || ""
                    selected: index === section.controller.timeoutIndex
                    Layout.fillWidth: true
                    onClicked: {
                        sheet.close()
                        section.controller.chooseTimeout(index)
                    }
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    // A list of four: the arrows walk it and stop at its
                    // ends, Home and End go there.
                    Keys.onUpPressed: sheet.focusOption(index - 1)
                    Keys.onDownPressed: sheet.focusOption(index + 1)
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
                            sheet.focusOption(event.key === Qt.Key_Home ? 0 : options.count - 1)
                            event.accepted = true
                        }
                    }
                }
            }
        }
    }
}

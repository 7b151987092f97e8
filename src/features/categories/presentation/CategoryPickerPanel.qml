import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// The content of the category picker: the title, the way back up (the "Up
// one level" button and the trail from "Top level" down to where the user
// is), the folders inside the current place, and the confirm bar.
ColumnLayout {
    id: panel
    property CategoryPickerModel model
    property string title
    property string confirmLabel
    // Said under the list at the start category when that cannot be chosen
    // (the item is there already).
    property string startNote
    // Side padding of the title, the trail and the rows.
    property real sidePadding: 24
    signal confirmed()
    signal cancelled()
    spacing: 0
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    // Puts the keyboard focus on the first row, or on Cancel when empty.
    function focusFirst() {
        if (rows.count > 0) {
            rows.currentIndex = 0
            rows.forceActiveFocus(Qt.TabFocusReason)
        } else {
            cancelButton.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    AppText {
        objectName: "pickerTitle"
        text: panel.title
        textStyle: Theme.headlineSmall
        maximumLineCount: 2
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Layout.fillWidth: true
        Layout.leftMargin: panel.sidePadding
        Layout.rightMargin: panel.sidePadding
        Layout.bottomMargin: 12
    }

    RowLayout {
        spacing: 4
        Layout.fillWidth: true
        Layout.leftMargin: panel.sidePadding - 8
        Layout.rightMargin: panel.sidePadding
        Layout.bottomMargin: 8
        RowIconButton {
            objectName: "pickerUp"
            iconName: "arrow_back"
            mirrorIconInRtl: true
            tooltip: qsTr("Up one level")
            enabled: panel.model && !panel.model.atTopLevel
            opacity: enabled ? 1 : 0.38
            onClicked: panel.model.up()
        }
        ListView {
            id: trail
            objectName: "pickerTrail"
            orientation: ListView.Horizontal
            clip: true
            interactive: contentWidth > width
            boundsBehavior: Flickable.StopAtBounds
            implicitHeight: 40
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            // "Top level" first, then every category down to the current one.
            model: {
                UiLanguage.language
                const segments = [{ id: "", name: qsTr("Top level") }]
                if (panel.model)
                    return segments.concat(panel.model.trail)
                return segments
            }
            // The end of the trail (where the user is) stays in view.
            onCountChanged: Qt.callLater(positionViewAtEnd)
            onWidthChanged: Qt.callLater(positionViewAtEnd)
            delegate: Row {
                id: segment
                required property int index
                required property var modelData
                readonly property bool current: index === trail.count - 1
                height: 40
                spacing: 0
                Icon {
                    visible: segment.index > 0
                    name: "chevron_right"
                    mirrorInRtl: true
                    size: 20
                    anchors.verticalCenter: parent.verticalCenter
                }
                AbstractButton {
                    id: segmentButton
                    objectName: "trailSegment" + segment.index
                    enabled: !segment.current
                    focusPolicy: segment.current ? Qt.NoFocus : Qt.StrongFocus
                    height: 40
                    leftPadding: 8
                    rightPadding: 8
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.Button
                    Accessible.name: segment.modelData.name
                    onClicked: panel.model.jumpTo(segment.modelData.id)
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    contentItem: AppText {
                        text: segment.modelData.name
                        textStyle: Theme.labelLarge
                        font.weight: segment.current ? Font.Bold : Font.Medium
                        color: segment.current ? Theme.textOnSurface : Theme.primary
                        wrapMode: Text.NoWrap
                        maximumLineCount: 1
                        verticalAlignment: Text.AlignVCenter
                    }
                    // The ring stays out of the faded hover layer, which
                    // would hide it.
                    background: Item {
                        Rectangle {
                            anchors.fill: parent
                            radius: 8
                            color: Theme.primary
                            opacity: segmentButton.down ? 0.10 : segmentButton.hovered ? 0.08 : 0
                        }
                        FocusRing { target: segmentButton; cornerRadius: 8 }
                    }
                }
            }
        }
    }

    Rectangle { color: Theme.outlineVariant; Layout.fillWidth: true; Layout.preferredHeight: 1 }

    ListView {
        id: rows
        objectName: "pickerRows"
        model: panel.model
        visible: count > 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: true
        activeFocusOnTab: true
        highlightFollowsCurrentItem: true
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 360)
        ScrollBar.vertical: AppScrollBar { }
        // A new place starts with its first row current; going up, with the
        // row of the place just left.
        property string placeId: ""
        Connections {
            target: panel.model
            function onLocationChanged() {
                const left = rows.placeId
                rows.placeId = panel.model.currentId
                const back = left !== "" ? panel.model.indexOf(left) : -1
                rows.currentIndex = back >= 0 ? back : (rows.count > 0 ? 0 : -1)
                rows.positionViewAtIndex(Math.max(0, rows.currentIndex), ListView.Contain)
            }
        }
        delegate: AbstractButton {
            id: row
            required property int index
            required property string categoryId
            required property string name
            required property string iconKey
            required property string colorHex
            required property bool hasChildren
            objectName: "pickerRow_" + categoryId
            width: ListView.view ? ListView.view.width : 0
            implicitHeight: 56
            focusPolicy: Qt.NoFocus
            leftPadding: panel.sidePadding
            rightPadding: panel.sidePadding - 4
            Accessible.role: Accessible.Button
            Accessible.name: hasChildren ? qsTr("%1, has folders inside").arg(name) : name
            onClicked: panel.model.open(categoryId)
            // The ring beside the shading, not in it: the shading is
            // transparent unless hovered or pressed.
            background: Item {
                Rectangle {
                    anchors.fill: parent
                    color: Theme.textOnSurface
                    opacity: row.down ? 0.10 : row.hovered ? 0.08 : 0
                }
                FocusRing {
                    target: row
                    anchors.margins: 2
                    keyboardFocus: rows.activeFocus && row.ListView.isCurrentItem
                }
            }
            contentItem: RowLayout {
                spacing: 16
                CategoryGlyph {
                    iconKey: row.iconKey
                    color: Theme.categoryPalette(row.colorHex).accent
                    size: 24
                }
                AppText {
                    text: row.name
                    textStyle: Theme.bodyLarge
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                    Layout.fillWidth: true
                }
                Icon {
                    visible: row.hasChildren
                    name: "chevron_right"
                    mirrorInRtl: true
                    size: 24
                }
            }
        }
        Keys.onReturnPressed: if (currentItem) currentItem.clicked()
        Keys.onEnterPressed: if (currentItem) currentItem.clicked()
        Keys.onSpacePressed: if (currentItem) currentItem.clicked()
        Keys.onPressed: event => {
            // Backspace goes up one level, as in a file dialog.
            if (event.key === Qt.Key_Backspace && panel.model && !panel.model.atTopLevel) {
                panel.model.up()
                event.accepted = true
            }
        }
    }
    AppText {
        objectName: "pickerEmpty"
        visible: panel.model && panel.model.ready && panel.model.count === 0
        text: UiLanguage.language.length >= 0 ? panel.model ? panel.model.emptyText : "" : ""
        textStyle: Theme.bodyLarge
        color: Theme.textOnSurfaceVariant
        horizontalAlignment: Text.AlignHCenter
        topPadding: 32
        bottomPadding: 32
        Layout.fillWidth: true
        Layout.leftMargin: panel.sidePadding
        Layout.rightMargin: panel.sidePadding
    }
    Item {
        // Holds the place while the candidates are read.
        visible: panel.model && !panel.model.ready
        Layout.fillWidth: true
        Layout.preferredHeight: 96
        InlineSpinner { anchors.centerIn: parent }
    }

    Rectangle { color: Theme.outlineVariant; Layout.fillWidth: true; Layout.preferredHeight: 1 }

    RowLayout {
        spacing: 8
        Layout.fillWidth: true
        Layout.leftMargin: panel.sidePadding
        Layout.rightMargin: panel.sidePadding
        Layout.topMargin: 12
        AppText {
            objectName: "pickerInvalidNote"
            visible: panel.model && panel.model.ready && !panel.model.choosable
            // Where the item already is says so rather than "not valid".
            text: panel.model && panel.startNote !== "" && panel.model.currentId !== ""
                  && panel.model.currentId === panel.model.startId ? panel.startNote
                                                                   : qsTr("This isn't a valid destination")
            textStyle: Theme.bodySmall
            color: Theme.textOnSurfaceVariant
            maximumLineCount: 2
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Item { Layout.fillWidth: true; visible: !(panel.model && panel.model.ready && !panel.model.choosable) }
        AppTextButton {
            id: cancelButton
            objectName: "pickerCancel"
            text: qsTr("Cancel")
            onClicked: panel.cancelled()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
        FilledButton {
            objectName: "pickerConfirm"
            text: panel.confirmLabel
            enabled: panel.model && panel.model.ready && panel.model.choosable
            onClicked: panel.confirmed()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
    }
}

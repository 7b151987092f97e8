import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quillbox

// The recent searches, newest first, under a header with "Clear all". A row
// runs its search; its cross removes it. Up and Down move between the rows,
// Return runs the current one; Up from the first row hands the focus back.
FocusScope {
    id: root
    property var entries: []
    signal chosen(string text)
    signal removed(string text)
    signal clearRequested()
    // Up from the first row.
    signal leftAtTop()
    readonly property alias list: list
    readonly property string qtContext: "QLineEdit"
    readonly property real sidePadding: UiRules.sidePadding(width, Theme.isExpandedLayout(Window.width > 0 ? Window.width : width))
    readonly property real rowWidth: Math.max(0, width - 2 * sidePadding)

    function focusFirst() {
        if (list.count === 0)
            return
        list.currentIndex = 0
        list.forceActiveFocus()
    }

    ListView {
        id: list
        objectName: "recentList"
        anchors.fill: parent
        model: root.entries
        clip: true
        focus: true
        currentIndex: -1
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: AppScrollBar { }
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Recent searches")

        header: Item {
            width: list.width
            height: headerRow.implicitHeight + 8
            Item {
                id: headerRow
                x: root.sidePadding
                width: root.rowWidth
                y: 8
                implicitHeight: Math.max(title.implicitHeight + 16, clearAll.implicitHeight)
                SectionHeader {
                    id: title
                    objectName: "recentTitle"
                    title: qsTr("Recent searches")
                    topPadding: 8
                    bottomPadding: 8
                    anchors.left: parent.left
                    anchors.right: clearAll.left
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppTextButton {
                    id: clearAll
                    objectName: "recentClearAll"
                    text: qsTr("Clear all")
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: root.clearRequested()
                }
            }
        }

        delegate: Item {
            id: row
            required property int index
            required property string modelData
            objectName: "recentRow_" + index
            x: root.sidePadding
            width: root.rowWidth
            height: Math.max(56, Theme.bodyLarge.lineHeight + 16)

            ContentGroupRow {
                id: groupRow
                anchors.fill: parent
                // Sized by the row, not by what it holds (which fills it).
                implicitHeight: row.height
                implicitWidth: 0
                position: list.count === 1 ? "only" : row.index === 0 ? "first"
                          : row.index === list.count - 1 ? "last" : "middle"
                dividerInset: 56
                Rectangle {
                    anchors.fill: parent
                    radius: (groupRow.roundTop || groupRow.roundBottom) ? 20 : 0
                    color: Theme.textOnSurface
                    opacity: tap.pressed ? 0.10 : tap.containsMouse ? 0.08 : 0
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.chosen(row.modelData)
                }
                Icon {
                    id: historyIcon
                    name: "history"
                    size: 24
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppText {
                    objectName: "recentText"
                    text: row.modelData
                    textStyle: Theme.bodyLarge
                    wrapMode: Text.NoWrap
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    anchors.left: historyIcon.right
                    anchors.leftMargin: 16
                    anchors.right: remove.left
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                }
                RowIconButton {
                    id: remove
                    objectName: "recentRemove"
                    iconName: "close"
                    // The toolkit's own wording, from Qt's catalog, as the search
                    // field's clear button.
                    tooltip: UiLanguage.language.length >= 0 ? qsTranslate(root.qtContext, "Delete") : ""
                    Accessible.description: row.modelData
                    focusPolicy: Qt.TabFocus
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: root.removed(row.modelData)
                }
            }
            Accessible.role: Accessible.ListItem
            Accessible.name: row.modelData
            Accessible.onPressAction: root.chosen(row.modelData)
            FocusRing {
                keyboardFocus: list.activeFocus && row.ListView.isCurrentItem
                cornerRadius: 20
            }
        }

        Keys.onDownPressed: {
            if (currentIndex < count - 1) {
                currentIndex = currentIndex + 1
                positionViewAtIndex(currentIndex, ListView.Contain)
            }
        }
        Keys.onUpPressed: {
            if (currentIndex <= 0) {
                currentIndex = -1
                root.leftAtTop()
            } else {
                currentIndex = currentIndex - 1
                positionViewAtIndex(currentIndex, ListView.Contain)
            }
        }
        Keys.onReturnPressed: if (currentIndex >= 0) root.chosen(root.entries[currentIndex])
        Keys.onEnterPressed: if (currentIndex >= 0) root.chosen(root.entries[currentIndex])
        Keys.onDeletePressed: if (currentIndex >= 0) root.removed(root.entries[currentIndex])
    }
}

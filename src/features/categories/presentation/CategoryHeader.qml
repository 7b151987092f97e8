import QtQuick
import QtQuick.Layouts
import Quillbox

// The category screen's header in the category's tint: the large avatar,
// the name and the counts, collapsing as the content scrolls into a 64-pixel
// bar with Back, the collapsed title, the view options and the menu.
Rectangle {
    id: header
    property string categoryId
    property string name
    property string iconKey
    property var palette
    property string countsText
    property bool exists: false
    property bool pinned: false
    // [{ id, name }] from the top level down to this category.
    property var trail: []
    // 0 when fully open, 1 when collapsed to the bar.
    property real collapsed: 0
    readonly property real barHeight: 64
    readonly property real expandedHeight: barHeight + Math.max(56, textBlock.implicitHeight) + 20

    objectName: "categoryHeader"
    color: palette ? palette.tint : Theme.groupedCanvas
    clip: true

    function menuItems() {
        return [
            { id: "pin", label: header.pinned ? qsTr("Unpin") : qsTr("Pin to top"), icon: "push_pin" },
            { id: "edit", label: qsTr("Edit"), icon: "edit" },
            { id: "move", label: qsTr("Move"), icon: "drive_file_move" }
        ]
    }
    function runMenu(item) {
        switch (item.id) {
        case "pin": CategoryActions.setPinned(categoryId, !pinned); break
        case "edit": Navigation.pushNamed("categoryForm", {}, { categoryId: categoryId }); break
        case "move": CategoryFlows.moveCategory({ id: categoryId, name: name }); break
        }
    }

    Rectangle {
        id: bar
        // Over the body, which slides under it; first in the tab order.
        z: 1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: header.barHeight
        color: header.color
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: backButton.visible ? 4 : 16
            anchors.rightMargin: 8
            spacing: 4
            RowIconButton {
                id: backButton
                objectName: "backButton"
                visible: Navigation.available && (Navigation.location, Navigation.canPop())
                iconName: "arrow_back"
                mirrorIconInRtl: true
                // Qt's own wording for Back, from Qt's catalog.
                readonly property string qtContext: "QShortcut"
                tooltip: UiLanguage.language.length >= 0 ? qsTranslate(qtContext, "Back") : ""
                onClicked: Navigation.pop()
            }
            AppText {
                objectName: "collapsedTitle"
                text: header.name
                textStyle: Theme.titleLarge
                opacity: CategoryRules.collapsedTitleOpacity(header.collapsed)
                maximumLineCount: 1
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Layout.fillWidth: true
                Accessible.ignored: opacity === 0
            }
            ViewOptionsButton {
                objectName: "categoryViewOptions"
                viewKey: "category:" + header.categoryId
                allowGrouping: true
            }
            RowMenuButton {
                objectName: "categoryScreenMenu"
                visible: header.exists
                tooltip: qsTr("More options")
                menuItems: header.menuItems()
                onSelected: item => header.runMenu(item)
            }
        }
    }

    // The expanded part sits at the bottom and slides under the bar.
    RowLayout {
        id: body
        objectName: "categoryHeaderBody"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 20
        spacing: 16
        opacity: CategoryRules.headerBodyOpacity(header.collapsed)
        CategoryAvatar {
            large: true
            iconKey: header.iconKey
            palette: header.palette
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            id: textBlock
            spacing: 4
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            CategoryPathBar {
                visible: header.trail.length > 1
                trail: header.trail
                Layout.fillWidth: true
            }
            AppText {
                objectName: "categoryName"
                text: header.name
                textStyle: Theme.headerTitle
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            AppText {
                objectName: "categoryCountsLabel"
                text: header.countsText
                textStyle: Theme.bodyMedium
                color: Theme.textOnSurfaceVariant
                maximumLineCount: 1
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }
}

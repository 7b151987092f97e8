import QtQuick
import QtQuick.Layouts
import Quillbox

// One category row (or the content of one card): avatar, highlighted name,
// a pin mark, the counts and the row menu. Taps open the category, or work
// the selection of `selectionScope` while it is active.
//
// category: a map { id, name, iconKey, colorHex, pinned, parentId }
// countsKnown/links/subs: the counts under the name (blank while unknown)
// highlightTerms: texts marked in the name
// selectionScope: the selection the row takes part in ("" for none)
// tapAction: a function(category) run on tap instead of opening it
// rangeIds: a function() giving the list's ids in their order, for Shift+click
//
// Ctrl+click (or Ctrl+Space) adds or removes the row; Shift+click (or
// Shift+Space) adds the rows from the one toggled last to this one. A right
// click on a selected row offers the actions on the whole selection.
Item {
    id: root
    property var category: ({})
    property bool countsKnown: false
    property int links: 0
    property int subs: 0
    property var highlightTerms: []
    property string selectionScope: ""
    property var tapAction: null
    property var rangeIds: null
    // In a group of rows: whether this row has the group's rounded top or
    // bottom corners.
    property bool roundTop: false
    property bool roundBottom: false
    // Cards fill their cell; rows take the row height.
    property bool card: false
    // Whether Tab stops here: a list that moves the focus itself keeps one
    // tab stop for all its rows.
    property bool tabStop: true
    // A function(event) that moves the focus for the list and returns true
    // when it took the key; the arrow keys walk the tab order without it.
    property var keyNavigation: null
    // Whether the menu button stands beside the tile (over its end, in the
    // tile's parent) instead of inside it.
    property bool menuBesideTile: false

    readonly property string categoryId: category.id || ""
    readonly property SelectionController selection: selectionScope !== "" ? CategoryActions.selection(selectionScope) : null
    readonly property bool selectionActive: selection !== null && selection.active
    readonly property bool selected: selection !== null && selection.count >= 0 && selection.containsCategory(categoryId)
    // A selection of links leaves no room for categories.
    readonly property bool blocked: selection !== null && selection.count >= 0 && !selection.allowsCategories()
    // Theme.dark is read so that a theme switch recomputes the palette.
    readonly property var palette: Theme.dark !== undefined ? Theme.categoryPalette(category.colorHex || "") : null

    objectName: "categoryTile_" + categoryId
    implicitHeight: Math.max(72, content.implicitHeight + 24)
    implicitWidth: 320
    opacity: blocked ? 0.38 : 1
    enabled: !blocked
    activeFocusOnTab: tabStop

    Accessible.role: Accessible.Button
    // One button for a screen reader: the name and the counts, the pin as
    // its description; the texts drawn inside are not read again.
    Accessible.name: countsText.text !== "" ? (category.name || "") + ", " + countsText.text : (category.name || "")
    Accessible.description: category.pinned ? qsTr("Pinned") : ""
    Accessible.selectable: selection !== null
    Accessible.selected: selected
    Accessible.onPressAction: tap()

    // Arrows move between the rows (or cards: `columns` to a line) of the
    // list; the Menu key and Shift+F10 open the row's menu.
    property int columns: 1
    readonly property string keyboardListRole: "category"
    ListArrowKeys { id: arrowKeys; item: root; role: "category"; columns: root.columns }
    Keys.onPressed: event => {
        if (editKey(event) || contextRegion.handleKey(event))
            return
        if (typeof keyNavigation === "function" ? !keyNavigation(event) : true)
            arrowKeys.handleKey(event)
    }
    // F2 edits the row, as its menu's Edit does.
    function editKey(event) {
        if (selectionActive || categoryId === "" || !Keymap.matches(Keymap.editRow, event.key, event.modifiers))
            return false
        runMenu({ id: "edit" })
        event.accepted = true
        return true
    }
    Keys.onReturnPressed: event => clickWith(event.modifiers)
    Keys.onEnterPressed: event => clickWith(event.modifiers)
    Keys.onSpacePressed: event => clickWith(event.modifiers)

    function menuItems() {
        return [
            { id: "pin", label: category.pinned ? qsTr("Unpin") : qsTr("Pin to top"), icon: "push_pin" },
            { id: "edit", label: qsTr("Edit"), icon: "edit", shortcut: Keymap.nativeText(Keymap.editRow) },
            { id: "move", label: qsTr("Move"), icon: "drive_file_move" },
            { id: "delete", label: qsTr("Delete"), icon: "delete_outline", destructive: true }
        ]
    }
    function runMenu(item) {
        switch (item.id) {
        case "pin": CategoryActions.setPinned(categoryId, !category.pinned); break
        case "edit": Navigation.pushNamed("categoryForm", {}, { categoryId: categoryId }); break
        case "move": CategoryFlows.moveCategory(category); break
        case "delete": CategoryFlows.deleteCategory(category, root); break
        }
    }
    // A click with the keyboard modifiers held: Ctrl toggles the row, Shift
    // extends the selection to it, a plain click taps.
    function clickWith(modifiers) {
        if (selection && !blocked && (modifiers & Qt.ShiftModifier)) {
            selection.extendCategoriesTo(categoryId, typeof rangeIds === "function" ? rangeIds() : [])
            return
        }
        if (selection && !blocked && (modifiers & Qt.ControlModifier)) {
            selection.toggleCategory(categoryId)
            return
        }
        tap()
    }
    function tap() {
        if (selectionActive) {
            selection.toggleCategory(categoryId)
            return
        }
        if (tapAction) {
            tapAction(category)
            return
        }
        Navigation.pushNamed("category", { id: categoryId })
    }

    // Selection and hover shading, shaped like the card or the group piece.
    readonly property real shadeRadius: card ? 16 : (roundTop || roundBottom) ? 20 : 0
    Rectangle {
        anchors.fill: parent
        radius: root.shadeRadius
        color: Theme.secondaryContainer
        visible: root.selected
        Rectangle {
            visible: !root.card && !root.roundTop && parent.radius > 0
            width: parent.width; height: parent.radius
            color: parent.color
        }
        Rectangle {
            visible: !root.card && !root.roundBottom && parent.radius > 0
            width: parent.width; height: parent.radius
            anchors.bottom: parent.bottom
            color: parent.color
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: root.shadeRadius
        color: Theme.textOnSurface
        opacity: tapArea.pressed ? 0.10 : tapArea.containsMouse ? 0.08 : 0
    }

    // The row's own menu, or on a selected row the selection's actions.
    ContextMenuRegion {
        id: contextRegion
        anchors.fill: parent
        enabled: !root.blocked && (!root.selectionActive || root.selected)
        itemsBuilder: function() {
            const flows = root.selected ? BulkActions.flowsFor(root) : null
            return flows ? flows.menuItems("category") : root.selected ? [] : root.menuItems()
        }
        onSelected: item => {
            if (item.bulk)
                BulkActions.flowsFor(root).runMenuItem(root.selectionScope, item)
            else
                root.runMenu(item)
        }

        MouseArea {
            id: tapArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            onClicked: mouse => root.clickWith(mouse.modifiers)
            onPressAndHold: if (root.selection) root.selection.toggleCategory(root.categoryId)
        }
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 4
        spacing: 16

        Item {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            CategoryAvatar {
                visible: !root.selected
                iconKey: root.category.iconKey || ""
                palette: root.palette
            }
            SelectedAvatar { visible: root.selected }
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            // The pin mark follows the name, which gives way when space runs out.
            Row {
                id: nameRow
                spacing: 4
                Layout.fillWidth: true
                HighlightedText {
                    objectName: "categoryName"
                    Accessible.ignored: true
                    fullText: root.category.name || ""
                    terms: root.highlightTerms
                    textStyle: Theme.itemTitle
                    color: root.selected ? Theme.textOnSecondaryContainer : Theme.textOnSurface
                    width: Math.min(implicitWidth, nameRow.width - (pinMark.visible ? pinMark.width + nameRow.spacing : 0))
                    anchors.verticalCenter: parent.verticalCenter
                }
                Icon {
                    id: pinMark
                    objectName: "pinnedMark"
                    visible: !!root.category.pinned
                    name: "push_pin"
                    size: 16
                    color: Theme.textOnSurfaceVariant
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                }
            }
            AppText {
                id: countsText
                objectName: "categoryCounts"
                Accessible.ignored: true
                text: UiLanguage.language.length >= 0 ? CategoryRules.countsLabel(root.countsKnown, root.links, root.subs) : ""
                textStyle: Theme.bodyMedium
                color: root.selected ? Theme.textOnSecondaryContainer : Theme.textOnSurfaceVariant
                maximumLineCount: 1
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                Layout.fillWidth: true
            }
        }
        // The menu button's place; the button sits in it, or over it beside
        // the tile (see menuBesideTile).
        Loader {
            id: menuSlot
            active: !root.menuBesideTile
            sourceComponent: menuButton
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
        }
    }
    // Beside the tile rather than inside it, the menu button is a control of
    // its own for a screen reader instead of a button within the tile's
    // button, and Tab passes it by: the Menu key and Shift+F10 open the same
    // menu from the tile.
    Loader {
        parent: root.parent
        active: root.menuBesideTile && root.parent !== null
        visible: root.visible
        z: root.z + 1
        width: 40
        height: 40
        anchors.right: root.right
        anchors.rightMargin: 4
        anchors.verticalCenter: root.verticalCenter
        sourceComponent: menuButton
    }
    Component {
        id: menuButton
        RowMenuButton {
            objectName: "categoryMenuButton"
            enabled: root.enabled
            opacity: root.opacity
            tooltip: root.menuBesideTile ? qsTr("More options for %1").arg(root.category.name || "") : qsTr("More options")
            focusPolicy: root.menuBesideTile ? Qt.NoFocus : Qt.StrongFocus
            menuItems: root.menuItems()
            onSelected: item => root.runMenu(item)
        }
    }
    FocusRing {
        keyboardFocus: root.activeFocus
        cornerRadius: root.card ? 16 : 4
    }
}

import QtQuick
import QtQuick.Controls
import Quillbox

// The floating "+" button of the browsing screens. A click, Return or Space
// opens a small menu: a new link here, the link on the clipboard, a new
// category here; a long press still captures the clipboard at once. The
// three are also the screen's shortcuts (Keymap): the screen passes its key
// presses to handleKey().
//
// categoryId: the category shown; empty on home, where a new link asks for
//   its category first and a new category goes to the top level
AbstractButton {
    id: control
    property string categoryId: ""
    readonly property alias menu: menu
    readonly property string tooltip: qsTr("Add a link or category")

    implicitWidth: 56
    implicitHeight: 56
    focusPolicy: Qt.StrongFocus
    Accessible.name: tooltip
    Accessible.role: Accessible.Button
    // A screen reader's "activate" is a click (Qt Quick 6.4 only signals it).
    Accessible.onPressAction: clicked()
    // Not over the menu it opened.
    ToolTip.visible: hovered && !menu.visible
    ToolTip.text: tooltip
    ToolTip.delay: 500

    onClicked: openMenu()
    onPressAndHold: captureClipboard()

    // Whether the menu was opened from the keyboard.
    property bool openedByKey: false
    function openMenu() {
        openedByKey = control.visualFocus
        // In a right-to-left layout the button sits at the left edge: the
        // menu opens from its left side, else from its right side; above it.
        const x = control.mirrored ? 0 : control.width - menu.width
        menu.popup(control, x, -menu.height - 8)
    }

    function newLink() {
        if (categoryId !== "") {
            Navigation.pushNamed("linkForm", {}, { categoryId: categoryId })
            return
        }
        CategoryPicker.show({
            title: qsTr("Choose a category"),
            confirmLabel: qsTr("Select this folder"),
            allowTopLevel: false,
            blockedIds: []
        }, function(result) {
            if (result && !result.topLevel && result.categoryId)
                Navigation.pushNamed("linkForm", {}, { categoryId: result.categoryId })
        })
    }
    function newCategory() {
        Navigation.pushNamed("categoryForm", {}, categoryId !== "" ? { parentId: categoryId } : {})
    }
    function captureClipboard() {
        CategoryActions.quickAddFromClipboard(categoryId)
    }

    // The screen's shortcuts; true when the key was one of them.
    function handleKey(event) {
        if (!control.visible || !control.enabled)
            return false
        if (Keymap.matches(Keymap.captureClipboard, event.key, event.modifiers))
            captureClipboard()
        else if (Keymap.matches(Keymap.newLink, event.key, event.modifiers))
            newLink()
        else if (Keymap.matches(Keymap.newCategory, event.key, event.modifiers))
            newCategory()
        else
            return false
        event.accepted = true
        return true
    }

    AppMenu {
        id: menu
        objectName: "addMenu"
        // The clipboard is read again whenever it changes, the menu open or not.
        disabledIds: CategoryActions.clipboardHasLink ? [] : ["paste"]
        items: [
            { id: "newLink", label: qsTr("New link"), icon: "add_link",
              shortcut: Keymap.nativeText(Keymap.newLink) },
            { id: "paste", label: qsTr("Paste link from clipboard"), icon: "content_paste",
              shortcut: Keymap.nativeText(Keymap.captureClipboard),
              reason: qsTr("The clipboard holds no link") },
            { id: "newCategory", label: qsTr("New category"), icon: "create_new_folder",
              shortcut: Keymap.nativeText(Keymap.newCategory) }
        ]
        onChosen: item => {
            if (item.id === "newLink")
                control.newLink()
            else if (item.id === "paste")
                control.captureClipboard()
            else
                control.newCategory()
        }
        // Opened from the keyboard: the first entry that can be chosen has the
        // focus, so the arrows and Return work at once.
        onOpened: {
            if (control.openedByKey) {
                for (let i = 0; i < count; ++i) {
                    const entry = itemAt(i)
                    if (entry && entry.enabled) {
                        // Focused as Tab would: its focus ring shows. (Setting
                        // currentIndex focuses it as if by other means, and
                        // the ring stayed hidden.)
                        entry.forceActiveFocus(Qt.TabFocusReason)
                        break
                    }
                }
            }
        }
    }

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: "add"
            size: 24
            color: Theme.textOnPrimaryContainer
        }
    }
    background: Rectangle {
        radius: 16
        color: Theme.primaryContainer
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Theme.textOnPrimaryContainer
            opacity: control.down ? 0.10 : control.hovered ? 0.08 : 0
        }
        FocusRing { target: control; cornerRadius: 16 }
    }
}

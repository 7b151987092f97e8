import QtQuick
import Quillbox

// One link row. Every link list of the app shows links through this row.
//
// link: a map with the link's fields (id, categoryId, title, url,
//   description, websiteName, faviconUrl, faviconPath, isFavorite, openCount)
// position: the row's place in its group ("first", "middle", "last", "only")
// highlightTerms: texts marked in the title and description
// selectionScope: the selection this row takes part in ("" for none)
// tapAction: a function(link) run on tap instead of opening the link
// rangeIds: a function() giving the list's link ids in their order, for Shift+click
//
// Ctrl+click (or Ctrl+Space) adds or removes the row; Shift+click (or
// Shift+Space) adds the rows from the one toggled last to this one. A right
// click on a selected row offers the actions on the whole selection.
Item {
    id: root
    property var link: ({})
    property string position: "only"
    property var highlightTerms: []
    property string selectionScope: ""
    property var tapAction: null
    property var rangeIds: null

    readonly property var data_: root.link || ({})
    readonly property string linkId: data_.id || ""
    readonly property string title: data_.title || ""
    readonly property string url: data_.url || ""
    readonly property bool favorite: !!data_.isFavorite
    readonly property string description: (data_.description || "").trim()
    readonly property string host: LinkActions.displayHost(url)

    // The selection of the row's scope; rows without a scope never take part.
    readonly property SelectionController selection:
        selectionScope !== "" && LinkActions.ready ? LinkActions.selectionFor(selectionScope) : null
    readonly property bool selectionActive: selection ? selection.active : false
    // Categories are being selected here: links wait until that ends.
    readonly property bool blocked: selection ? selection.categorySelection : false
    readonly property bool selected: selection ? selection.linkSelection && selection.ids.indexOf(linkId) >= 0 : false

    // The "Compact" density: one line of icon, title and host.
    readonly property bool compact: Theme.compactRows
    implicitHeight: compact ? 40 : Math.max(72, textColumn.height + 16)
    implicitWidth: 320
    // In a list view only the list's keyboard row is a Tab stop (the view
    // is one stop); arrows, Page Up/Down, Home and End move among the rows.
    activeFocusOnTab: arrowKeys.tabStop
    onActiveFocusChanged: if (activeFocus) arrowKeys.noteFocused()

    Accessible.role: Accessible.ListItem
    Accessible.name: {
        UiLanguage.language
        let name = title
        if (favorite)
            name += ", " + qsTr("Favorite")
        return name + ", " + LinkActions.displayHost(url).replace("\u200E", "")
    }
    Accessible.selectable: selection !== null
    Accessible.selected: selected
    Accessible.onPressAction: root.tap()

    function tap() {
        if (blocked)
            return
        if (selectionActive)
            selection.toggleLink(linkId)
        else if (typeof tapAction === "function")
            tapAction(link)
        else
            LinkActions.openLink(link)
    }
    // A click with the keyboard modifiers held: Ctrl toggles the row, Shift
    // extends the selection to it, a plain click taps.
    function clickWith(modifiers) {
        if (selection && !blocked && (modifiers & Qt.ShiftModifier)) {
            selection.extendLinksTo(linkId, typeof rangeIds === "function" ? rangeIds() : [])
            return
        }
        if (selection && !blocked && (modifiers & Qt.ControlModifier)) {
            selection.toggleLink(linkId)
            return
        }
        tap()
    }
    function longPress() {
        if (!selection || blocked)
            return
        selection.toggleLink(linkId)
    }

    function menuItems() {
        UiLanguage.language
        return [
            { id: "favorite", label: favorite ? qsTr("Remove from favorites") : qsTr("Add to favorites"),
              icon: favorite ? "star" : "star_border" },
            { id: "share", label: qsTr("Share"), icon: "share" },
            { id: "quickEdit", label: qsTr("Quick edit"), icon: "edit_note" },
            { id: "edit", label: qsTr("Edit"), icon: "edit", shortcut: Keymap.nativeText(Keymap.editRow) },
            { id: "move", label: qsTr("Move"), icon: "drive_file_move" },
            { id: "delete", label: qsTr("Delete"), icon: "delete_outline", destructive: true,
              shortcut: Keymap.nativeText(Keymap.deleteRow) }
        ]
    }
    function runMenuItem(item) {
        switch (item.id) {
        case "favorite": LinkActions.toggleFavorite(link); break
        case "share": LinkActions.shareLink(link); break
        case "quickEdit": LinkActions.showQuickEditSheet(root, link); break
        case "edit": LinkActions.editLink(link); break
        case "move": LinkActions.moveLink(link); break
        case "delete": LinkActions.deleteLink(link); break
        }
    }

    // Arrows move between the rows of the list; the Menu key and Shift+F10
    // open the row's menu.
    readonly property string keyboardListRole: "link"
    ListArrowKeys { id: arrowKeys; item: root; role: "link" }
    // Shift with a move key reached this row from the row `fromId`: the
    // selection extends to here, starting at that row when there was none.
    function extendSelectionFrom(fromId) {
        if (!selection || blocked)
            return
        const ids = typeof rangeIds === "function" ? rangeIds() : []
        if (!selection.active && fromId)
            selection.toggleLink(fromId)
        selection.extendLinksTo(linkId, ids)
    }
    Keys.onPressed: event => {
        if (!rowKeys(event) && !contextRegion.handleKey(event))
            arrowKeys.handleKey(event)
    }
    // Delete and F2 do the menu's Delete (with its Undo) and Edit. While a
    // selection is made, Delete is the selection's, further up.
    function rowKeys(event) {
        if (selectionActive || blocked || linkId === "")
            return false
        if (Keymap.matches(Keymap.deleteRow, event.key, event.modifiers)) {
            const gone = link
            arrowKeys.passFocusOn()
            LinkActions.deleteLink(gone)
        }
        else if (Keymap.matches(Keymap.editRow, event.key, event.modifiers))
            runMenuItem({ id: "edit" })
        else
            return false
        event.accepted = true
        return true
    }
    Keys.onReturnPressed: event => clickWith(event.modifiers)
    Keys.onEnterPressed: event => clickWith(event.modifiers)
    Keys.onSpacePressed: event => clickWith(event.modifiers)

    ContentGroupRow {
        id: groupRow
        anchors.fill: parent
        position: root.position

        ContextMenuRegion {
            id: contextRegion
            objectName: "linkContextRegion"
            anchors.fill: parent
            // While a selection is being made here, only a selected row has a
            // menu: the actions on the whole selection.
            enabled: !root.blocked && (!root.selectionActive || root.selected)
            itemsBuilder: function() {
                const flows = root.selected ? BulkActions.flowsFor(root) : null
                return flows ? flows.menuItems("link") : root.selected ? [] : root.menuItems()
            }
            onSelected: item => {
                if (item.bulk)
                    BulkActions.flowsFor(root).runMenuItem(root.selectionScope, item)
                else
                    root.runMenuItem(item)
            }

            // Selection and hover shading, shaped like the group piece.
            Item {
                anchors.fill: parent
                Rectangle {
                    objectName: "selectionBackground"
                    anchors.fill: parent
                    visible: root.selected
                    color: Theme.secondaryContainer
                    radius: (groupRow.roundTop || groupRow.roundBottom) ? 20 : 0
                    Rectangle {
                        visible: !groupRow.roundTop && parent.radius > 0
                        width: parent.width; height: parent.radius
                        color: parent.color
                    }
                    Rectangle {
                        visible: !groupRow.roundBottom && parent.radius > 0
                        width: parent.width; height: parent.radius
                        anchors.bottom: parent.bottom
                        color: parent.color
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: (groupRow.roundTop || groupRow.roundBottom) ? 20 : 0
                    color: Theme.textOnSurface
                    opacity: root.blocked ? 0 : pointer.pressed ? 0.10 : pointer.containsMouse ? 0.08 : 0
                }
            }
            MouseArea {
                id: pointer
                objectName: "linkTapArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                hoverEnabled: true
                enabled: !root.blocked
                cursorShape: Qt.PointingHandCursor
                onClicked: mouse => root.clickWith(mouse.modifiers)
                onPressAndHold: root.longPress()
            }

            // Plain anchors and a column: nested layouts kept stale heights
            // after titles re-wrapped at their final width.
            Item {
                id: content
                objectName: "linkRowContent"
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 8
                opacity: root.blocked ? 0.38 : 1

                Item {
                    id: leading
                    width: root.compact ? 28 : 40
                    height: width
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    SelectedAvatar {
                        objectName: "selectedAvatar"
                        visible: root.selected
                        circle: true
                        anchors.centerIn: parent
                        scale: leading.width / 40
                    }
                    // Shows that the row can be picked (Ctrl+click, Shift+
                    // click, Ctrl+Space): an empty box in place of the icon
                    // while the pointer is over the row or the row has the
                    // focus. A click on it starts or extends the selection.
                    Item {
                        id: checkbox
                        objectName: "rowCheckbox"
                        anchors.fill: parent
                        visible: !root.selected && root.selection !== null && !root.blocked
                                 && (pointer.containsMouse || checkArea.containsMouse || root.activeFocus)
                        Rectangle {
                            anchors.centerIn: parent
                            width: 18
                            height: 18
                            radius: 2
                            color: "transparent"
                            border.width: 2
                            border.color: checkArea.containsMouse ? Theme.textOnSurface : Theme.textOnSurfaceVariant
                        }
                        MouseArea {
                            id: checkArea
                            objectName: "rowCheckboxArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.selection.toggleLink(root.linkId)
                        }
                    }
                    LinkFavicon {
                        visible: !root.selected && !checkbox.visible
                        path: root.data_.faviconPath || ""
                        size: leading.width
                    }
                }
                Column {
                    id: textColumn
                    anchors.left: leading.right
                    anchors.leftMargin: root.compact ? 12 : 16
                    anchors.right: copyButton.left
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    // The title, followed by the favourite star where the title ends.
                    Item {
                        width: parent.width
                        height: titleText.height
                        HighlightedText {
                            id: titleText
                            objectName: "linkTitle"
                            anchors.left: parent.left
                            width: parent.width - (star.visible ? star.width + 4 : 0)
                                   - (inlineHost.visible ? inlineHost.width + 12 : 0)
                            fullText: root.title
                            terms: root.highlightTerms || []
                            textStyle: Theme.itemTitle
                            maximumLineCount: root.compact ? 1 : 2
                        }
                        // Compact rows: the host at the line's end.
                        AppText {
                            id: inlineHost
                            objectName: "linkInlineHost"
                            visible: root.compact
                            anchors.right: parent.right
                            anchors.verticalCenter: titleText.verticalCenter
                            width: Math.min(implicitWidth, parent.width * 0.35)
                            text: root.host
                            textStyle: Theme.bodyMedium
                            color: Theme.textOnSurfaceVariant
                            wrapMode: Text.NoWrap
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        Icon {
                            id: star
                            objectName: "favoriteStar"
                            visible: root.favorite
                            // Just after the text's end (its widest line).
                            anchors.left: parent.left
                            anchors.leftMargin: Math.min(titleText.contentWidth, titleText.width) + 4
                            anchors.bottom: titleText.bottom
                            anchors.bottomMargin: Math.max(0, (titleText.height / Math.max(1, titleText.lineCount) - height) / 2)
                            name: "star"
                            filled: true
                            size: 16
                            color: Theme.primary
                            Accessible.ignored: false
                            Accessible.role: Accessible.Graphic
                            Accessible.name: qsTr("Favorite")
                        }
                    }
                    AppText {
                        objectName: "linkHost"
                        visible: !root.compact
                        width: parent.width
                        text: root.host
                        textStyle: Theme.bodyMedium
                        color: Theme.textOnSurfaceVariant
                        wrapMode: Text.NoWrap
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    HighlightedText {
                        objectName: "linkDescription"
                        width: parent.width
                        visible: root.description !== "" && !root.compact
                        fullText: root.description
                        terms: root.highlightTerms || []
                        textStyle: Theme.bodyMedium
                        color: Theme.textOnSurfaceVariant
                        maximumLineCount: 1
                    }
                }
                CopyLinkButton {
                    id: copyButton
                    objectName: "copyLinkButton"
                    link: root.link
                    // Tab reaches the buttons of the list's keyboard row only.
                    focusPolicy: root.activeFocusOnTab ? Qt.StrongFocus : Qt.ClickFocus
                    // Every row has one: the name says whose it is.
                    Accessible.name: UiLanguage.language.length >= 0 ? (copied ? tooltip : qsTr("Copy %1").arg(root.title)) : ""
                    anchors.right: menuButton.left
                    anchors.verticalCenter: parent.verticalCenter
                }
                RowMenuButton {
                    id: menuButton
                    objectName: "linkMenuButton"
                    tooltip: qsTr("More options")
                    Accessible.name: UiLanguage.language.length >= 0 ? qsTr("More options for %1").arg(root.title) : ""
                    focusPolicy: root.activeFocusOnTab ? Qt.StrongFocus : Qt.ClickFocus
                    menuItems: root.menuItems()
                    onSelected: item => root.runMenuItem(item)
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
    FocusRing {
        keyboardFocus: root.activeFocus
        cornerRadius: (groupRow.roundTop || groupRow.roundBottom) ? 20 : 4
    }
}

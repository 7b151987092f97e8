import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// Before a group is merged: which copy stays and where it is filed. Opens
// with the defaults chosen and the focus on Merge, so Enter merges at once.
// Answers once through `merged(keeperId, categoryId)`, or not at all when
// cancelled (Cancel, Escape, a click outside).
Dialog {
    id: dialog
    objectName: "duplicateMergeDialog"
    // The card's copies (oldest first) as the groups model gives them.
    property var copies: []
    property string keeperId
    property string categoryId
    // Set once the user picked a category: a new keeper then no longer moves it.
    property bool categoryPicked: false
    // Categories picked through "Other category…": id and name.
    property var extraCategories: []
    property DuplicatesScreenController controller
    property bool answered: false
    signal merged(string keeperId, string categoryId)

    readonly property var categoryChoices: {
        const out = []
        const seen = {}
        for (let i = 0; i < copies.length; ++i) {
            const c = copies[i]
            if (seen[c.categoryId])
                continue
            seen[c.categoryId] = true
            out.push({ id: c.categoryId, name: c.categoryName || qsTr("Unknown category") })
        }
        for (let i = 0; i < extraCategories.length; ++i) {
            if (!seen[extraCategories[i].id]) {
                seen[extraCategories[i].id] = true
                out.push(extraCategories[i])
            }
        }
        return out
    }

    function copyOf(id) {
        for (let i = 0; i < copies.length; ++i)
            if (copies[i].id === id)
                return copies[i]
        return null
    }
    function chooseKeeper(id) {
        keeperId = id
        if (!categoryPicked) {
            const copy = copyOf(id)
            if (copy)
                categoryId = copy.categoryId
        }
    }
    function chooseCategory(id) {
        categoryId = id
        categoryPicked = true
    }
    function pickOther() {
        const copy = copyOf(keeperId)
        if (!copy)
            return
        LinkActions.pickLinkCategory(copy.link, picked => {
            if (picked === undefined || picked === "")
                return
            if (!categoryChoices.some(c => c.id === picked)) {
                const name = dialog.controller ? dialog.controller.categoryName(picked) : ""
                extraCategories = extraCategories.concat([{ id: picked, name: name || qsTr("Unknown category") }])
            }
            chooseCategory(picked)
            mergeButton.forceActiveFocus(Qt.TabFocusReason)
        })
    }
    function accept() {
        if (answered)
            return
        answered = true
        merged(keeperId, categoryId)
        close()
    }

    title: qsTr("Merge copies")
    modal: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 480, 480)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    padding: 24
    topPadding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: mergeButton.forceActiveFocus(Qt.TabFocusReason)
    onClosed: destroy()
    Component.onCompleted: {
        const copy = copyOf(keeperId)
        if (copy && categoryId === "")
            categoryId = copy.categoryId
    }

    background: Rectangle { radius: 28; color: Theme.surfaceContainerHigh }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }
    // Dialogs live in the window's overlay, outside the mirrored content.
    header: AppText {
        LayoutMirroring.enabled: UiLanguage.rightToLeft
        objectName: "mergeTitle"
        text: dialog.title
        textStyle: Theme.headlineSmall
        padding: 24
        bottomPadding: 0
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    contentItem: Flickable {
        id: flick
        LayoutMirroring.enabled: UiLanguage.rightToLeft
        LayoutMirroring.childrenInherit: true
        implicitHeight: body.implicitHeight
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        KeyboardFocusInView { flickable: flick }
        ColumnLayout {
            id: body
            width: flick.width
            spacing: 4
            AppText {
                objectName: "mergeMessage"
                text: qsTr("One link stays. It becomes a favorite if any copy is one, adds up their opens and takes the missing details from the others; the other copies move to Trash.")
                textStyle: Theme.bodyMedium
                color: Theme.textOnSurfaceVariant
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Layout.fillWidth: true
                Layout.bottomMargin: 8
            }
            AppText {
                text: qsTr("Copy to keep")
                textStyle: Theme.titleSmall
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Layout.fillWidth: true
            }
            Repeater {
                id: keeperRows
                model: dialog.copies
                delegate: OptionRow {
                    required property var modelData
                    required property int index
                    objectName: "mergeKeeper_" + index
                    dense: true
                    label: (modelData.title || "") + " · " + (modelData.categoryName || qsTr("Unknown category"))
                    selected: modelData.id === dialog.keeperId
                    Layout.fillWidth: true
                    onClicked: dialog.chooseKeeper(modelData.id)
                }
            }
            AppText {
                text: qsTr("Category")
                textStyle: Theme.titleSmall
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Layout.fillWidth: true
                Layout.topMargin: 8
            }
            Repeater {
                id: categoryRows
                model: dialog.categoryChoices
                delegate: OptionRow {
                    required property var modelData
                    required property int index
                    objectName: "mergeCategory_" + index
                    dense: true
                    iconName: "folder"
                    label: modelData.name
                    selected: modelData.id === dialog.categoryId
                    Layout.fillWidth: true
                    onClicked: dialog.chooseCategory(modelData.id)
                }
            }
            AppTextButton {
                id: otherButton
                objectName: "mergeOtherCategory"
                text: qsTr("Other category…")
                Layout.alignment: Qt.AlignLeft
                onClicked: dialog.pickOther()
            }
        }
    }
    footer: Item {
        implicitHeight: buttons.implicitHeight + 24
        LayoutMirroring.enabled: UiLanguage.rightToLeft
        LayoutMirroring.childrenInherit: true
        RowLayout {
            id: buttons
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 8
            Item { Layout.fillWidth: true }
            AppTextButton {
                objectName: "mergeCancel"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            FilledButton {
                id: mergeButton
                objectName: "mergeAccept"
                text: qsTr("Merge")
                focusPolicy: Qt.StrongFocus
                onClicked: dialog.accept()
                Keys.onReturnPressed: dialog.accept()
                Keys.onEnterPressed: dialog.accept()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// Creates a category or edits one: name, parent, colour and icon. Nothing is
// written before Create/Save; a successful write closes the form (the
// screens underneath follow by observation), a domain error shows as a
// snackbar and the form keeps its input. Back discards the changes.
Rectangle {
    id: screen
    objectName: "categoryFormScreen"

    // Back, by the back button, Alt+Left or the Back key.
    function leave() { Navigation.pop() }
    // The route's navigation extra: {}, { parentId } or { categoryId }.
    property var args: ({})
    readonly property alias controller: form
    readonly property bool expanded: Theme.isExpandedLayout(Window.width)
    color: Theme.groupedCanvas

    CategoryFormController {
        id: form
        onSaved: if (Navigation.available) Navigation.pop()
    }
    Component.onCompleted: {
        form.start(screen.args)
        // The name takes the focus for a new category only.
        if (!form.editing)
            nameField.forceActiveFocus()
    }

    function chooseParent() {
        CategoryPicker.show({
            allowTopLevel: true,
            excludeSubtreesOf: form.excludedSubtrees,
            confirmLabel: qsTr("Select this folder"),
            title: qsTr("Select parent")
        }, function (result) { form.applyParentPick(result) })
    }
    function chooseIcon() {
        iconPicker.show(form.iconKey, function (result) { form.applyIconPick(result) })
    }

    // A tappable card: leading glyph, a title, a second line and a chevron.
    component ChoiceCard: AbstractButton {
        id: card
        property string title
        property string subtitle
        property Component leading
        focusPolicy: Qt.StrongFocus
        implicitHeight: Math.max(72, cardRow.implicitHeight + 24)
        leftPadding: 16
        rightPadding: 12
        Accessible.role: Accessible.Button
        Accessible.name: title + ", " + subtitle
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        background: Rectangle {
            radius: 16
            color: Theme.surfaceContainerHighest
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: Theme.textOnSurface
                opacity: card.down ? 0.10 : card.hovered ? 0.08 : 0
            }
            FocusRing { target: card; cornerRadius: 16 }
        }
        contentItem: RowLayout {
            id: cardRow
            spacing: 16
            Loader { sourceComponent: card.leading; Layout.alignment: Qt.AlignVCenter }
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                AppText {
                    text: card.title
                    textStyle: Theme.bodyLarge
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                    Layout.fillWidth: true
                }
                AppText {
                    objectName: card.objectName + "Subtitle"
                    text: card.subtitle
                    textStyle: Theme.bodyMedium
                    color: Theme.textOnSurfaceVariant
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                    Layout.fillWidth: true
                }
            }
            Icon { name: "chevron_right"; mirrorInRtl: true; size: 24 }
        }
    }

    // A 40-pixel colour circle.
    component Swatch: RadioButton {
        id: swatch
        // The type gives screen readers the role: Qt Quick keeps a
        // control's own role whatever Accessible.role says.
        indicator: null
        padding: 0
        checkable: false
        property color fill: "transparent"
        property bool selected: false
        property bool noColor: false
        width: 40
        height: 40
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.RadioButton
        Accessible.checkable: true
        Accessible.checked: selected
        // Readers take the checked state from the control itself.
        checked: selected
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        ToolTip.visible: hovered
        ToolTip.text: Accessible.name
        ToolTip.delay: 500
        background: Rectangle {
            radius: 20
            color: swatch.noColor ? "transparent" : swatch.fill
            border.width: swatch.selected ? 3 : (swatch.noColor ? 1 : 0)
            border.color: swatch.noColor ? (swatch.selected ? Theme.primary : Theme.outlineVariant) : Theme.textOnSurface
            Rectangle {
                anchors.fill: parent
                radius: 20
                color: Theme.textOnSurface
                opacity: swatch.down ? 0.10 : swatch.hovered ? 0.08 : 0
            }
            FocusRing { target: swatch; cornerRadius: 23; anchors.margins: -3; anchors.fill: parent }
        }
        contentItem: Item {
            Icon {
                visible: swatch.noColor
                anchors.centerIn: parent
                name: "block"
                size: 20
                color: Theme.textOnSurfaceVariant
            }
            Icon {
                visible: !swatch.noColor && swatch.selected
                anchors.centerIn: parent
                name: "check"
                size: 20
                color: "white"
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Top bar: Back, the title and the one action.
        Rectangle {
            objectName: "formTopBar"
            color: flick.contentY > 0 ? Theme.surfaceContainer : Theme.groupedCanvas
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 12
                spacing: 4
                RowIconButton {
                    objectName: "backButton"
                    iconName: "arrow_back"
                    mirrorIconInRtl: true
                    // Qt's own wording for Back, from Qt's catalog.
                    readonly property string qtContext: "QShortcut"
                    tooltip: UiLanguage.language.length >= 0 ? qsTranslate(qtContext, "Back") : ""
                    onClicked: screen.leave()
                }
                AppText {
                    objectName: "formTitle"
                    text: form.editing ? qsTr("Edit category") : qsTr("New category")
                    textStyle: Theme.titleLarge
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    Layout.fillWidth: true
                    Layout.leftMargin: 4
                }
                AppTextButton {
                    objectName: "formSave"
                    text: form.editing ? qsTr("Save") : qsTr("Create")
                    enabled: !form.saving && form.loaded
                    opacity: enabled ? 1 : 0.38
                    onClicked: form.save()
                    Keys.onReturnPressed: clicked()
                }
            }
        }

        Flickable {
            id: flick
            objectName: "formFlick"
            clip: true
            contentHeight: column.height + 32
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true
            ScrollBar.vertical: AppScrollBar { }

            ContentColumn {
                width: flick.width
                height: fields.implicitHeight
                y: 8
                id: column
                ColumnLayout {
                    id: fields
                    width: parent.width
                    spacing: 12

                    // 1. Name, with an outlined border and its label on it.
                    Item {
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        implicitHeight: nameField.implicitHeight + 8
                        TextField {
                            id: nameField
                            objectName: "nameField"
                            y: 8
                            width: parent.width
                            text: form.name
                            onTextChanged: form.name = text
                            color: Theme.textOnSurface
                            selectionColor: Theme.primary
                            selectedTextColor: Theme.textOnPrimary
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyLarge.size
                            // An empty field starts on the reading side of the
                            // layout; typed text takes its own direction.
                            horizontalAlignment: text === "" ? TextInput.AlignLeft : undefined
                            leftPadding: 16
                            rightPadding: 16
                            topPadding: 16
                            bottomPadding: 16
                            Accessible.name: qsTr("Name")
                            Accessible.description: form.nameError
                            onAccepted: form.save()
                            readonly property bool hasError: form.nameError !== ""
                            readonly property color ring: hasError ? Theme.error
                                : activeFocus ? Theme.primary : Theme.outline
                            background: Rectangle {
                                implicitHeight: 56
                                radius: 4
                                color: "transparent"
                                border.width: nameField.activeFocus || nameField.hasError ? 2 : 1
                                border.color: nameField.ring
                            }
                        }
                        // The label sits on the border line.
                        AppText {
                            text: qsTr("Name")
                            textStyle: Theme.bodySmall
                            color: nameField.ring
                            leftPadding: 4
                            rightPadding: 4
                            x: LayoutMirroring.enabled ? parent.width - width - 12 : 12
                            y: 8 - height / 2
                            wrapMode: Text.NoWrap
                            Accessible.ignored: true
                            Rectangle { anchors.fill: parent; color: screen.color; z: -1 }
                        }
                    }
                    AppText {
                        objectName: "nameError"
                        visible: form.nameError !== ""
                        text: form.nameError
                        textStyle: Theme.bodySmall
                        color: Theme.error
                        leftPadding: 16
                        rightPadding: 16
                        Layout.fillWidth: true
                        Layout.topMargin: -8
                        Accessible.role: Accessible.AlertMessage
                        Accessible.name: text
                    }

                    // 2. Parent.
                    ChoiceCard {
                        objectName: "parentCard"
                        title: qsTr("Parent")
                        subtitle: form.parentId === "" ? qsTr("None (top level)")
                            : form.parentNameKnown ? form.parentName : "…"
                        leading: Component { Icon { name: "account_tree"; size: 24 } }
                        onClicked: screen.chooseParent()
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                    }

                    // 3. Colour.
                    AppText {
                        text: qsTr("Color")
                        textStyle: Theme.labelLarge
                        color: Theme.primary
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                    }
                    Flow {
                        objectName: "swatches"
                        spacing: 8
                        Layout.fillWidth: true
                        Swatch {
                            objectName: "swatchNone"
                            noColor: true
                            selected: form.noColor
                            Accessible.name: qsTr("No color")
                            onClicked: form.clearColor()
                        }
                        Repeater {
                            model: form.swatchColors()
                            Swatch {
                                required property int index
                                required property var modelData
                                objectName: "swatch" + index
                                fill: modelData
                                selected: form.selectedSwatch === index
                                Accessible.name: qsTr("Color %1").arg(index + 1)
                                onClicked: form.chooseSwatch(index)
                            }
                        }
                    }

                    // 4. Icon.
                    AppText {
                        text: qsTr("Icon")
                        textStyle: Theme.labelLarge
                        color: Theme.primary
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                    }
                    ChoiceCard {
                        objectName: "iconCard"
                        title: qsTr("Tap to choose")
                        subtitle: form.iconKind === "none" ? qsTr("None")
                            : form.iconKind === "emoji" ? qsTr("Emoji selected") : qsTr("Icon selected")
                        leading: Component {
                            CategoryGlyph {
                                iconKey: form.iconKey
                                size: 28
                                color: Theme.categoryPalette(form.colorHex).accent
                            }
                        }
                        onClicked: screen.chooseIcon()
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    IconPickerSheet { id: iconPicker }
}

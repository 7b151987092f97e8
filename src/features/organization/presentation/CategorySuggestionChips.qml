import QtQuick
import QtQuick.Controls
import Quillbox

// The categories suggested for a captured address, as choice chips under the
// caption "Suggested". Shows nothing while they load or when there are none.
// Tapping a chip (or Space/Enter on it) reports its category.
Column {
    id: root
    property string url
    property string selectedCategoryId
    signal categorySelected(string categoryId)

    readonly property alias suggestionCount: chips.count
    // [{ id, name, iconKey, colorHex }], best first; empty while loading.
    readonly property alias suggestionList: suggestions.suggestions
    readonly property bool loading: suggestions.loading
    visible: suggestions.suggestions.length > 0
    spacing: 8

    CategorySuggestions {
        id: suggestions
        service: OrganizationContext.suggestions
        url: root.url
    }

    AppText {
        id: caption
        objectName: "suggestionsCaption"
        text: qsTr("Suggested")
        textStyle: Theme.labelMedium
        color: Theme.textOnSurfaceVariant
        width: root.width
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Flow {
        width: root.width
        spacing: 8
        Accessible.role: Accessible.Grouping
        Accessible.name: caption.text
        Repeater {
            id: chips
            model: suggestions.suggestions
            delegate: RadioButton {
                id: chip
                // The type gives screen readers the role: Qt Quick keeps a
                // control's own role whatever Accessible.role says.
                indicator: null
                padding: 0
                checkable: false
                required property var modelData
                required property int index
                readonly property bool chosen: modelData.id === root.selectedCategoryId
                // Both branches are the same call: reading Theme.dark makes the
                // palette follow a theme switch.
                readonly property var palette: Theme.dark ? Theme.categoryPalette(modelData.colorHex)
                                                          : Theme.categoryPalette(modelData.colorHex)
                objectName: "suggestionChip" + index
                text: modelData.name
                // Grows with the text at large text sizes.
                implicitHeight: Math.max(32, implicitContentHeight + topPadding + bottomPadding + 8)
                implicitWidth: Math.min(row.implicitWidth + leftPadding + rightPadding, root.width)
                leftPadding: 8
                rightPadding: 16
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: chosen
                // Readers take the checked state from the control itself.
                checked: chosen
                Accessible.name: modelData.name
                onClicked: root.categorySelected(modelData.id)
                Keys.onReturnPressed: root.categorySelected(modelData.id)
                Keys.onEnterPressed: root.categorySelected(modelData.id)

                background: Rectangle {
                    radius: 8
                    color: chip.chosen ? Theme.secondaryContainer : "transparent"
                    border.width: chip.chosen ? 0 : 1
                    border.color: Theme.outlineVariant
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: Theme.textOnSurface
                        opacity: chip.down ? 0.10 : chip.hovered ? 0.08 : 0
                    }
                    FocusRing { target: chip; cornerRadius: 8 }
                }
                contentItem: Row {
                    id: row
                    spacing: 8
                    CategoryGlyph {
                        anchors.verticalCenter: parent.verticalCenter
                        iconKey: chip.modelData.iconKey
                        color: chip.palette.accent
                        size: 18
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.modelData.name
                        textStyle: Theme.labelLarge
                        color: chip.chosen ? Theme.textOnSecondaryContainer : Theme.textOnSurfaceVariant
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                        width: Math.min(implicitWidth, root.width - 58)
                    }
                }
            }
        }
    }
}

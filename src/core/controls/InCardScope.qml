import QtQuick

// Marks everything inside it as being in a card: rows inside ask for it
// (ContentGroupRow.inCard) to choose their divider inset.
Item {
    readonly property bool isInCardScope: true
}

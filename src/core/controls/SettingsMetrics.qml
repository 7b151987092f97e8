pragma Singleton
import QtQuick

// Paddings of the settings building blocks; roomier in expanded layout.
QtObject {
    function rowPadding(expanded) { return expanded ? 24 : 16 }
    function sectionSpacing(expanded) { return expanded ? 32 : 24 }
    function tileHeight(expanded) { return expanded ? 64 : 56 }
    function tileVerticalPadding(expanded) { return expanded ? 14 : 10 }
}

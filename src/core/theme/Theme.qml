pragma Singleton
import QtQuick
import Quillbox

// Colours and type of the running theme. Every screen takes its colours from
// here, never from literals.
QtObject {
    readonly property bool dark: AppHost.darkTheme

    // Roles of the scheme generated from the brand seed #3B5BDB. The "on" roles
    // are named textOnX: QML reads a property named onX as a signal handler.
    readonly property color primary: dark ? "#b8c4ff" : "#4a5a92"
    readonly property color textOnPrimary: dark ? "#1a2c61" : "#ffffff"
    readonly property color primaryContainer: dark ? "#324379" : "#dde1ff"
    readonly property color textOnPrimaryContainer: dark ? "#dde1ff" : "#01174b"
    readonly property color surface: dark ? "#121318" : "#fbf8ff"
    readonly property color textOnSurface: dark ? "#e3e1e9" : "#1b1b21"
    readonly property color textOnSurfaceVariant: dark ? "#c6c5d0" : "#45464f"
    readonly property color surfaceContainerLow: dark ? "#1b1b21" : "#f5f2fa"
    readonly property color surfaceContainer: dark ? "#1f1f25" : "#efedf4"
    readonly property color surfaceContainerHigh: dark ? "#292a2f" : "#e9e7ef"
    readonly property color surfaceContainerHighest: dark ? "#34343a" : "#e3e1e9"
    readonly property color outline: dark ? "#8f909a" : "#767680"
    readonly property color outlineVariant: dark ? "#45464f" : "#c6c5d0"
    readonly property color error: dark ? "#ffb4ab" : "#ba1a1a"

    // Type scale (logical pixels).
    readonly property string fontFamily: "Roboto"
    readonly property string monoFamily: "monospace"
    readonly property QtObject headlineSmall: QtObject { readonly property int size: 24; readonly property int lineHeight: 32; readonly property int weight: Font.Normal }
    readonly property QtObject titleLarge: QtObject { readonly property int size: 22; readonly property int lineHeight: 28; readonly property int weight: Font.Normal }
    readonly property QtObject bodyLarge: QtObject { readonly property int size: 16; readonly property int lineHeight: 24; readonly property int weight: Font.Normal }
    readonly property QtObject bodyMedium: QtObject { readonly property int size: 14; readonly property int lineHeight: 20; readonly property int weight: Font.Normal }
    readonly property QtObject bodySmall: QtObject { readonly property int size: 12; readonly property int lineHeight: 16; readonly property int weight: Font.Normal }
    readonly property QtObject labelLarge: QtObject { readonly property int size: 14; readonly property int lineHeight: 20; readonly property int weight: Font.Medium }
    readonly property QtObject labelSmall: QtObject { readonly property int size: 11; readonly property int lineHeight: 16; readonly property int weight: Font.Medium }
}

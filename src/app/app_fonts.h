#pragma once

// Registers the fonts the application ships (the Material icon font) and
// picks Roboto as the text face. Call once after the GUI application exists.
namespace AppFonts {
// Both steps on the calling (GUI) thread.
void registerAll();
// Reads and indexes the shipped font files. Safe on any thread, so start-up
// can do it while the QML engine is built; it must finish before the first
// text is laid out.
void registerFaces();
// Makes Roboto, with Arabic and emoji fallbacks, the application font. GUI
// thread only.
void applyDefaultFont();
}

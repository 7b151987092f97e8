#pragma once

// Registers the fonts the application ships (the Material icon font) and
// picks Roboto as the text face. Call once after the GUI application exists.
namespace AppFonts {
void registerAll();
}

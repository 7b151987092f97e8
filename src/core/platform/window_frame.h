#pragma once

class QWindow;

// The frame the system draws around a window. Windows draws the title bar
// itself and follows the app's light or dark theme only when asked
// (DWMWA_USE_IMMERSIVE_DARK_MODE); Linux window managers follow the desktop,
// so there it does nothing.
namespace WindowFrame {
void setDark(QWindow *window, bool dark);
}

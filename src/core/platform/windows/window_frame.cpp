#include "core/platform/window_frame.h"

#include <QWindow>

#include <dwmapi.h>
#include <windows.h>

void WindowFrame::setDark(QWindow *window, bool dark)
{
    if (!window)
        return;
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    const BOOL value = dark ? TRUE : FALSE;
    // 20 is DWMWA_USE_IMMERSIVE_DARK_MODE on Windows 10 20H1 and later; the
    // builds before it took 19. A system that knows neither refuses both.
    if (FAILED(DwmSetWindowAttribute(hwnd, 20, &value, sizeof value)))
        DwmSetWindowAttribute(hwnd, 19, &value, sizeof value);
}

/*
 * Leaves window frames as they are: setDark ignores both arguments.
 */
#include "core/platform/window_frame.h"

void WindowFrame::setDark(QWindow *, bool) {}

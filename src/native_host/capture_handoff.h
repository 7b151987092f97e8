#pragma once

#include "features/capture/domain/browser_capture.h"

#include <QString>

// Hands a capture from the browser to the Quillbox window over the
// single-instance socket and waits for the user's answer. Starts the window
// (`windowProgram`) when none is running.
namespace CaptureHandoff {

struct Options {
    QString serverName;
    QString windowProgram;
    // How long a window that was just started may take to listen.
    int startTimeoutMs = 20000;
};

// The window's answer, or an error answer saying why there is none (no
// window could be started, the peer is another user's, the window closed
// before answering). Blocks until then: the user decides in the window.
CaptureAnswer deliver(const BrowserCapture &capture, const Options &options);

} // namespace CaptureHandoff

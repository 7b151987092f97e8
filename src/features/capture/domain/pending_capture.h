#pragma once

#include <QString>
#include <optional>

// A link captured from outside the window, waiting for the capture screen.
struct PendingCapture {
    QString url; // the text form of the launch address
    std::optional<QString> preferredCategoryId;
    // From the browser: the tab's title (used as given, never looked up)
    // and the selected text, saved as the description.
    QString title;
    QString description;
    // Non-zero when someone waits for the user's answer (the browser
    // extension through the native host): see PendingCaptureController::answered.
    quint64 requestId = 0;

    friend bool operator==(const PendingCapture &, const PendingCapture &) = default;
};

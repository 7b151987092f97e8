#pragma once

#include <QString>
#include <optional>

// A link captured from outside the window, waiting for the capture screen.
struct PendingCapture {
    QString url; // the text form of the launch address
    std::optional<QString> preferredCategoryId;

    friend bool operator==(const PendingCapture &, const PendingCapture &) = default;
};

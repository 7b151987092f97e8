#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// One item of a drop on the window, in the representations it offered. A
// representation that was not offered, or could not be read, is absent.
struct DroppedItem {
    std::optional<QString> uri;  // a URL item (text/uri-list, the shell's URL formats)
    std::optional<QString> text; // plain text
    std::optional<QUrl> file;    // a file address

    bool hasData() const { return uri || text || file; }
};

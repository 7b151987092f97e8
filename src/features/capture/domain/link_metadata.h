#pragma once

#include <QString>
#include <optional>

// What a page lookup found: the page's title and, when the icon download
// succeeded, where the icon came from and where it is kept on this computer.
struct LinkMetadata {
    std::optional<QString> websiteName;
    std::optional<QString> faviconUrl;
    std::optional<QString> faviconPath;

    bool isEmpty() const { return !websiteName && !faviconUrl && !faviconPath; }

    // The value every failed lookup answers.
    static const LinkMetadata &empty()
    {
        static const LinkMetadata value;
        return value;
    }

    friend bool operator==(const LinkMetadata &, const LinkMetadata &) = default;
};

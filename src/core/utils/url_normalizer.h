#pragma once

#include <QString>

// Decides when two addresses are the same link.
class UrlNormalizer {
public:
    static QString normalize(const QString &url);
};

#pragma once

#include <QString>

// One web bookmark read from a bookmark file.
struct ParsedBookmark {
    QString title;
    QString url;

    friend bool operator==(const ParsedBookmark &, const ParsedBookmark &) = default;
};

#pragma once

#include "core/utils/instant.h"

#include <QByteArray>
#include <QString>
#include <optional>

// One web bookmark read from a bookmark file, with what the file says about
// it besides its address.
struct ParsedBookmark {
    QString title;
    QString url;
    // The bookmark's <DD> text, trimmed and bounded; empty when it has none.
    QString description = {};
    // ADD_DATE and LAST_MODIFIED, read in whichever unit the browser wrote;
    // none when missing or unreadable. Whether they are plausible is the
    // planner's call, which knows the time of the import.
    std::optional<Instant> addedAt = {};
    std::optional<Instant> modifiedAt = {};
    // The inline icon, decoded and known by its bytes to be an image, and the
    // address it stands for; both empty when the file holds no usable icon.
    QByteArray icon = {};
    QString iconUrl = {};

    friend bool operator==(const ParsedBookmark &, const ParsedBookmark &) = default;
};

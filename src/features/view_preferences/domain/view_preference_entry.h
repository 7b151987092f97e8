#pragma once

#include <QString>

// One per-view choice (sort or grouping of one screen), stored as text under a
// view key and a preference key.
struct ViewPreferenceEntry {
    QString viewKey;
    QString prefKey;
    QString value;

    QString toString() const
    {
        return QStringLiteral("ViewPreferenceEntry(%1/%2 = %3)").arg(viewKey, prefKey, value);
    }

    friend bool operator==(const ViewPreferenceEntry &, const ViewPreferenceEntry &) = default;
};

#pragma once

#include <QString>

// One stored per-view choice, unique by (viewKey, prefKey).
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

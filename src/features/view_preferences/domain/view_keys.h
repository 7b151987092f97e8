#pragma once

#include <QString>

// The keys under which per-view choices are stored.
struct ViewKeys {
    static QString home() { return QStringLiteral("home"); }           // the top-level category list
    static QString favorites() { return QStringLiteral("favorites"); } // the favourites screen
    static QString category(const QString &categoryId) { return QStringLiteral("category:") + categoryId; }
};

// The preference keys within one view.
struct PreferenceKeys {
    static QString sort() { return QStringLiteral("sort"); }
    static QString grouping() { return QStringLiteral("grouping"); }
};

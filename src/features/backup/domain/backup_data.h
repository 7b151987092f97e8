#pragma once

#include "core/utils/instant.h"
#include "features/categories/domain/category.h"
#include "features/links/domain/link.h"
#include "features/view_preferences/domain/view_preference_entry.h"

#include <QList>
#include <QMap>
#include <QString>

// The schema version this build writes; documents with a greater one are refused.
inline constexpr qint64 kBackupSchemaVersion = 3;

// A decoded backup document: the whole library as one value.
struct BackupData {
    qint64 schemaVersion = kBackupSchemaVersion;
    Instant exportedAt;
    QList<Category> categories;
    QList<Link> links;
    QMap<QString, QString> settings;
    QList<ViewPreferenceEntry> viewPreferences;

    friend bool operator==(const BackupData &, const BackupData &) = default;
};

#pragma once

#include "core/database/app_database.h"
#include "core/database/sqlite_connection.h"
#include "features/categories/domain/category.h"
#include "features/links/domain/link.h"

#include <QTemporaryDir>
#include <memory>

// A library database in a fresh temporary folder, removed afterwards.
struct TempLibrary {
    QTemporaryDir dir;
    std::unique_ptr<AppDatabase> db;

    TempLibrary();
    QString path() const { return dir.filePath(QStringLiteral("quill_keeper.sqlite")); }
    // Runs SQL on a separate raw connection (fixtures, checks behind the store's back).
    void rawExec(const QString &sql) const;
    QString rawScalar(const QString &sql) const;
};

namespace Fixtures {
Link link(const QString &id, const QString &categoryId, const QString &title, const QString &url = QString());
Category category(const QString &id, const std::optional<QString> &parentId, const QString &name);
} // namespace Fixtures

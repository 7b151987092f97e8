#pragma once

#include "core/database/app_database.h"
#include "features/bookmark_export/domain/netscape_bookmark_writer.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// The library as a browser bookmark file. Read in one job on the database
// worker and written there too, so the window stays responsive.
class BookmarkExportService {
public:
    explicit BookmarkExportService(AppDatabase &db) : m_db(db) {}

    // `categoryId` none: every category; otherwise that category and all
    // below it. The progress is told on the database worker.
    QCoro::Task<BookmarkExport> exportHtml(std::optional<QString> categoryId = std::nullopt,
                                           BookmarkExportProgress progress = {});

    // How many links that export would hold: asked first, so the window
    // knows whether to show progress before the export starts.
    QCoro::Task<qsizetype> linkCount(std::optional<QString> categoryId = std::nullopt);

private:
    AppDatabase &m_db;
};

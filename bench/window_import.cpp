// The window's bookmark import (the settings screen's action, with its file
// dialog answered by this program, the top level as destination and the
// confirmation accepted) over a library folder, timed from the request to
// the success message. A 10 ms timer on the same event loop records the
// longest gap between its ticks: how long the window would have stopped
// drawing. bench/window_import_vs_cli.sh runs it beside quillbox-cli.
//
//   quillbox-window-import BOOKMARKS.html DATA_DIR
#include "core/controls/app_messages.h"
#include "core/database/app_database.h"
#include "core/platform/file_dialogs.h"
#include "features/backup/application/backup_service.h"
#include "features/backup/presentation/backup_actions.h"
#include "features/backup/presentation/backup_context.h"
#include "features/bookmark_import/application/bookmark_import_service.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

// Reads the chosen file as the window's dialog does: whole, on this thread.
struct FileAnswer : OpenFileDialog, SaveFileDialog {
    QString path;
    QCoro::Task<std::optional<QByteArray>> openFile(QString, QStringList, QString) override
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            co_return std::nullopt;
        std::optional<QByteArray> bytes = file.readAll();
        co_return bytes;
    }
    QCoro::Task<std::optional<QString>> saveFile(QString, QString, QString) override { co_return std::nullopt; }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillbox-window-import BOOKMARKS.html DATA_DIR\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("quill_keeper.sqlite"));
    AppDatabase db([file] { return file; });
    CategoryRepositorySqlite categories(db);
    LinkRepositorySqlite links(db);
    BackupService backup(db);
    BookmarkImportService bookmarks(db, categories, links);
    FileAnswer dialogs;
    dialogs.path = QString::fromLocal8Bit(argv[1]);
    AppMessages messages(nullptr);
    AppMessages::setInstance(&messages);
    BackupContext context(nullptr);
    context.setServices({&backup, &bookmarks, &dialogs, &dialogs, {}});
    BackupActions actions(context);
    QObject::connect(&messages, &AppMessages::confirmRequested, &messages,
                     [&messages](int id) { QTimer::singleShot(0, &messages, [&messages, id] { messages.answerConfirm(id, true); }); });
    QObject::connect(&actions, &BackupActions::destinationWanted, &actions, [&actions] {
        QTimer::singleShot(0, &actions, [&actions] { actions.answerDestination(QVariantMap{{QStringLiteral("topLevel"), true}}); });
    });

    // The library is opened before the clock starts, as the window's is.
    QCoro::waitFor(categories.all(true));

    QElapsedTimer clock;
    QElapsedTimer tick;
    qint64 longestGap = 0;
    int ticks = 0;
    QTimer frames;
    frames.setInterval(10);
    QObject::connect(&frames, &QTimer::timeout, &frames, [&] {
        if (tick.isValid())
            longestGap = std::max(longestGap, tick.elapsed());
        tick.restart();
        ++ticks;
    });
    QString outcome;
    QObject::connect(&messages, &AppMessages::snackbarChanged, &messages, [&] {
        if (messages.snackbarVisible())
            outcome = messages.snackbarText();
    });
    clock.start();
    frames.start();
    QCoro::waitFor(actions.runBookmarkImport());
    const qint64 elapsed = clock.elapsed();
    frames.stop();
    std::printf("window-import-ms %lld\nlongest-stall-ms %lld\nticks %d\noutcome %s\n",
                static_cast<long long>(elapsed), static_cast<long long>(longestGap), ticks,
                qPrintable(outcome));
    AppMessages::setInstance(nullptr);
    return outcome.startsWith(QStringLiteral("Imported")) ? 0 : 1;
}

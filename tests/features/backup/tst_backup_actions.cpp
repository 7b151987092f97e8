// The settings screen's backup actions over a real library file, with the
// file dialogs and the confirmation answered by the test: a large bookmark
// import cancelled while it writes keeps nothing, a file that cannot be read
// is named in the message, a restore reloads the window's state once and
// only after it succeeded, and the running guard.
#include "core/controls/app_messages.h"
#include "core/platform/file_dialogs.h"
#include "features/backup/application/backup_service.h"
#include "features/backup/application/daily_backup_scheduler.h"
#include "features/backup/presentation/backup_actions.h"
#include "features/backup/presentation/backup_context.h"
#include "core/platform/url_launcher.h"
#include "features/bookmark_import/application/bookmark_import_service.h"
#include "support/file_privacy.h"
#include "support/service_library.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

namespace {

// Answers every open request with the given bytes (or raises the given
// error), every save request with the given path; counts the requests.
struct ScriptedDialogs : OpenFileDialog, SaveFileDialog {
    // Left unset, the caller gets no value, as from a dialog closed without a choice. That differs
    // from a set but empty array, which is a chosen file with no content.
    std::optional<QByteArray> openAnswer;
    // When set, it wins over `openAnswer`.
    std::optional<QString> readError;
    std::optional<QString> saveAnswer;
    // Counts requests, including those that end in an error, so zero proves that an action stopped
    // before its dialog.
    int opens = 0;
    int saves = 0;
    QString startFolder;

    // This is a coroutine, so the exception is kept in the task and thrown where the caller awaits
    // it, not at the call itself.
    QCoro::Task<std::optional<QByteArray>> openFile(QString, QStringList, QString folder) override
    {
        ++opens;
        startFolder = folder;
        if (readError)
            throw FileReadError(*readError);
        // A copy: the answer may be asked for again.
        std::optional<QByteArray> answer = openAnswer;
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> saveFile(QString, QString, QString) override
    {
        ++saves;
        std::optional<QString> answer = saveAnswer;
        co_return answer;
    }
};

// Opens what it is asked to, or refuses everything (no file manager).
struct RecordingLauncher : UrlLauncher {
    bool accepts = true;
    // Holds accepted addresses only; a refused one leaves no trace here.
    QList<QUrl> opened;
    bool openExternally(const QUrl &uri) override
    {
        if (accepts)
            opened.append(uri);
        return accepts;
    }
};

// Builds one folder, "Imported", with `links` entries on hosts numbered from 0. For 2 these are
// site0.example and site1.example. No two addresses are equal, so no entry duplicates another, and
// an import adds one category plus `links` links.
QByteArray bookmarkFile(int links)
{
    QByteArray html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n<DT><H3>Imported</H3>\n<DL><p>\n";
    for (int i = 0; i < links; ++i)
        html += "<DT><A HREF=\"https://site" + QByteArray::number(i) + ".example/\">Site " + QByteArray::number(i)
                + "</A>\n";
    html += "</DL><p>\n</DL><p>\n";
    return html;
}

struct Fixture {
    // First member on purpose: the services below are built on its database, and reverse
    // destruction closes it last. The clock is fixed.
    ServiceLibrary library{Instant::fromUtc(2025, 3, 1, 8, 0, 0)};
    BackupService backup{*library.lib.db};
    BookmarkImportService bookmarks{*library.lib.db, library.categories, library.links};
    ScriptedDialogs dialogs;
    AppMessages messages{nullptr};
    BackupContext context{nullptr};
    // Raised by the reload callback given to the services, so it tells how often the window's
    // state was reloaded.
    int reloads = 0;
    // Built while the context is still without services; the constructor's body supplies them
    // before a test can start an action.
    BackupActions actions{context};
    // Snackbar texts in the order they appeared, with direct repeats left out.
    QStringList shown;
    // The questions asked, and the answer given to each.
    QStringList asked;
    // Read when a question arrives, so a test can change it between two runs.
    bool answer = true;
    // Must stay above `daily`, whose initialiser reads it. The folder lies in the library's
    // temporary directory, so each fixture has its own.
    const QString backups = library.lib.dir.filePath(QStringLiteral("backups"));
    // Takes the folder, a function that writes a backup to a path, and a clock that stands at 16
    // December 2026, 10:00. That is why the tests expect the name quillbox-backup-2026-12-16.json.
    // The export function captures `this`, so a fixture must stay where it was built.
    DailyBackupScheduler daily{backups, [this](QString path) { return backup.exportBackupTo(std::move(path)); },
                               [] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0)); }};
    RecordingLauncher launcher;

    Fixture()
    {
        // The instance is global and the newest fixture takes it over. Where two are alive at
        // once, the older one is no longer the instance.
        AppMessages::setInstance(&messages);
        // `dialogs` is passed twice because it plays both roles, opening and saving.
        BackupServices services{&backup, &bookmarks, &dialogs, &dialogs, [this]() -> QCoro::Task<> {
                                    ++reloads;
                                    co_return;
                                }};
        services.dailyBackups = &daily;
        services.launcher = &launcher;
        context.setServices(services);
        // Every confirmation is answered `answer`; every destination is the top level.
        QObject::connect(&messages, &AppMessages::confirmRequested, &messages,
                         [this](int id, const QString &, const QString &text) {
                             // The answer is given from inside the signal, so an action never
                             // stays waiting at its question and the tests can simply await the
                             // whole run.
                             asked.append(text);
                             messages.answerConfirm(id, answer);
                         });
        QObject::connect(&actions, &BackupActions::destinationWanted, &actions,
                         [this] { actions.answerDestination(QVariantMap{{QStringLiteral("topLevel"), true}}); });
        QObject::connect(&messages, &AppMessages::snackbarChanged, &messages, [this] {
            // The signal can also come when the snackbar hides or changes something other than its
            // text. Only a visible text that differs from the last one is added, so the same
            // message shown twice in a row counts once.
            if (messages.snackbarVisible() && (shown.isEmpty() || shown.last() != messages.snackbarText()))
                shown.append(messages.snackbarText());
        });
    }
    // Waits at most 20 seconds for a running copy.
    ~Fixture()
    {
        // A daily copy started by an import or restore ends before the
        // library it reads closes.
        TestAsync::waitUntil([this] { return !daily.running(); }, 20000);
        // The instance points at a member of this fixture, so it is cleared before that member is
        // destroyed.
        AppMessages::setInstance(nullptr);
    }

    // The copies kept before a restore (not the daily ones).
    QStringList keptCopies() const
    {
        // A folder that doesn't exist lists as empty, so "no copy kept" and "folder never made"
        // give the same result. The daily copies are told apart by their name prefix alone.
        QStringList kept;
        for (const QString &name : QDir(backups).entryList(QDir::Files))
            if (!name.startsWith(QLatin1String("quillbox-backup-")))
                kept.append(QDir(backups).filePath(name));
        return kept;
    }

    // SQL can't bind a table name as a parameter, so it is put into the text; the callers pass
    // literals.
    int rows(const char *table) const
    {
        return library.lib.rawScalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }
};

} // namespace

class TstBackupActions : public QObject {
    Q_OBJECT

private slots:
    void suggestedFileName();
    void cancelledLargeImportKeepsNothing();
    void largeImportReportsProgress();
    void unreadableFileIsNamed();
    void restoreReloadsOnlyAfterSuccess();
    void oneActionAtATime();
    void exportedFileIsOwnerOnly();
    void aDailyBackupIsRestoredByImportData();
    void exportSaysWhereAndOpensTheFolder_data();
    void exportSaysWhereAndOpensTheFolder();
    void restoreShowsWhatTheFileHoldsAndKeepsACopy();
    void badFileIsRefusedBeforeTheQuestion_data();
    void badFileIsRefusedBeforeTheQuestion();
    void restoreWithoutACopyChangesNothing();
    void importAndRestoreTakeTodaysCopy();
};

void TstBackupActions::suggestedFileName()
{
    // Single digits are padded: 5 January, 9:30:07 gives 20250105_093007, so names sort by time.
    const QDateTime local(QDate(2025, 1, 5), QTime(9, 30, 7), Qt::LocalTime);
    QCOMPARE(BackupActions::suggestedFileName(local), QStringLiteral("quillbox_backup_20250105_093007.json"));
}

void TstBackupActions::cancelledLargeImportKeepsNothing()
{
    Fixture f;
    f.dialogs.openAnswer = bookmarkFile(12000);
    // Stopped as soon as the screen learns that a large import writes.
    QObject::connect(&f.actions, &BackupActions::progressChanged, &f.actions, [&f] {
        // The total stays 0 until a large import begins to write, so a cancel here lands in the
        // middle of the writing and not before it.
        if (f.actions.progressTotal() > 0)
            f.actions.cancelImport();
    });
    TestAsync::await(f.actions.runBookmarkImport(), 60000);
    QCOMPARE(f.shown.last(), QStringLiteral("Import cancelled. Nothing was added."));
    // Links and categories are both checked, because the imported folder would otherwise be left
    // behind as an empty category.
    QCOMPARE(f.rows("links"), 0);
    QCOMPARE(f.rows("categories"), 0);
    QCOMPARE(f.actions.running(), QString());
    // Progress is reset at the end, so the next action starts from 0.
    QCOMPARE(f.actions.progressTotal(), 0);
}

void TstBackupActions::largeImportReportsProgress()
{
    Fixture f;
    f.dialogs.openAnswer = bookmarkFile(12000);
    // Keeps the maximum, as the total falls back to 0 when the import ends and would be lost if
    // read afterwards.
    int largestTotal = 0;
    QObject::connect(&f.actions, &BackupActions::progressChanged, &f.actions,
                     [&] { largestTotal = std::max(largestTotal, f.actions.progressTotal()); });
    TestAsync::await(f.actions.runBookmarkImport(), 60000);
    // One new category and every link.
    QCOMPARE(largestTotal, 12001);
    QCOMPARE(f.rows("links"), 12000);
    QCOMPARE(f.shown.last(), QStringLiteral("Imported 1 category and 12000 links"));

    // A small import shows no progress.
    Fixture small;
    small.dialogs.openAnswer = bookmarkFile(3);
    int smallTotal = 0;
    QObject::connect(&small.actions, &BackupActions::progressChanged, &small.actions,
                     [&] { smallTotal = std::max(smallTotal, small.actions.progressTotal()); });
    TestAsync::await(small.actions.runBookmarkImport());
    QCOMPARE(small.rows("links"), 3);
    // Three links stay below the size at which progress is reported, so the total never leaves 0.
    QCOMPARE(smallTotal, 0);
}

void TstBackupActions::unreadableFileIsNamed()
{
    Fixture f;
    f.library.addCategories({Fixtures::category(QStringLiteral("c1"), std::nullopt, QStringLiteral("Keep"))});
    f.dialogs.readError = QStringLiteral("Couldn't read \"gone.json\": No such file or directory");
    TestAsync::await(f.actions.runImport());
    // The whole list is compared: the reader's own text is the only message, with no general error
    // before or after it.
    QCOMPARE(f.shown, QStringList{QStringLiteral("Couldn't read \"gone.json\": No such file or directory")});
    QCOMPARE(f.rows("categories"), 1);
    QCOMPARE(f.reloads, 0);
}

void TstBackupActions::restoreReloadsOnlyAfterSuccess()
{
    Fixture f;
    f.library.addCategories({Fixtures::category(QStringLiteral("c1"), std::nullopt, QStringLiteral("Keep"))});
    // Taken while the library holds one category; this is the valid document for the second half.
    const QByteArray document = TestAsync::await(f.backup.exportBackup());

    f.dialogs.openAnswer = QByteArray("{\"schemaVersion\": 99, \"categories\": [], \"links\": []}");
    TestAsync::await(f.actions.runImport());
    QCOMPARE(f.shown.last(), QStringLiteral("That file isn't a valid backup."));
    QCOMPARE(f.reloads, 0);
    QCOMPARE(f.rows("categories"), 1);

    // Emptied first, so that the one category counted at the end can only have come from the
    // restore.
    TestAsync::await(f.library.categories.deleteAll());
    f.dialogs.openAnswer = document;
    TestAsync::await(f.actions.runImport());
    QCOMPARE(f.shown.last(), QStringLiteral("Backup restored"));
    // Counted over both runs: the refused file added nothing and the restore added one.
    QCOMPARE(f.reloads, 1);
    QCOMPARE(f.rows("categories"), 1);
}

void TstBackupActions::oneActionAtATime()
{
    Fixture f;
    QTemporaryDir dir;
    f.dialogs.saveAnswer = dir.filePath(QStringLiteral("out.json"));
    // Started but not awaited. It runs to its first suspension and stays open, which is what makes
    // the two calls below arrive in the middle of it.
    auto first = f.actions.runExport();
    QCOMPARE(f.actions.running(), QStringLiteral("export"));
    // Started while the export runs: nothing happens.
    TestAsync::await(f.actions.runImport());
    TestAsync::await(f.actions.runBookmarkImport());
    // Zero opens means that both actions returned before they asked for a file.
    QCOMPARE(f.dialogs.opens, 0);
    TestAsync::await(std::move(first));
    QCOMPARE(f.dialogs.saves, 1);
    // The message names the folder, not the file. U+2066 and U+2069 are Unicode direction isolates
    // that keep the path left to right inside right-to-left text.
    QCOMPARE(f.shown.last(), QStringLiteral("Backup saved to \u2066%1\u2069").arg(dir.path()));
    QCOMPARE(f.actions.running(), QString());
    QFile written(*f.dialogs.saveAnswer);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("\"schemaVersion\""));
}

void TstBackupActions::exportedFileIsOwnerOnly()
{
    // The export holds the whole library: never readable by others, even
    // with the common umask that would allow it.
    const mode_t before = ::umask(022);
    Fixture f;
    QTemporaryDir dir;
    f.dialogs.saveAnswer = dir.filePath(QStringLiteral("export.json"));
    // Under mask 022 a file created with the usual 0666 comes out as 0644, so 0600 can only be the
    // export's own doing. The mask belongs to the whole process and is put back right after the
    // export, before a failed check could leave the function early.
    TestAsync::await(f.actions.runExport());
    ::umask(before);
    QVERIFY(f.shown.last().startsWith(QStringLiteral("Backup saved to ")));
    // An empty text means that the file has the wanted mode; otherwise it says what differs and
    // becomes the failure message.
    const QString why = FilePrivacy::problem(*f.dialogs.saveAnswer, 0600);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// The automatic copy is an ordinary backup document: "Import data" opens in
// its folder and restores it as it restores any export.
void TstBackupActions::aDailyBackupIsRestoredByImportData()
{
    Fixture f;
    f.library.addCategories({Fixtures::category(QStringLiteral("c1"), std::nullopt, QStringLiteral("Reading"))});
    // Sets values away from their defaults, with non-ASCII text, a favourite mark and an open
    // count, so that a field lost on the way through the file shows up.
    f.library.addLinks({Fixtures::link(QStringLiteral("l1"), QStringLiteral("c1"), QStringLiteral("Kept"))
                            .withDescription(QStringLiteral("ﺱ notes"))
                            .withIsFavorite(true)
                            .withOpenCount(4)});
    const QString folder = f.backups;
    QVERIFY(TestAsync::await(f.daily.runIfDue()));
    // Folds the compared columns of all links into one string. IFNULL is needed because joining
    // with NULL gives NULL and group_concat skips it: a link without a description, such as `l2`
    // below, would go unseen.
    const QString before = f.library.lib.rawScalar(
        "SELECT group_concat(id || title || IFNULL(description, '') || is_favorite || open_count, ',') FROM links");

    // The library changes after the copy was taken; the restore undoes that.
    f.library.addLinks({Fixtures::link(QStringLiteral("l2"), QStringLiteral("c1"), QStringLiteral("Later"))});
    QFile copy(QDir(folder).filePath(QStringLiteral("quillbox-backup-2026-12-16.json")));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    f.dialogs.openAnswer = copy.readAll();
    TestAsync::await(f.actions.runImport());
    // The dialog was asked to start in the folder of the daily copies.
    QCOMPARE(f.dialogs.startFolder, folder);
    QCOMPARE(f.shown.last(), QStringLiteral("Backup restored"));
    QCOMPARE(f.library.lib.rawScalar(
                 "SELECT group_concat(id || title || IFNULL(description, '') || is_favorite || open_count, ',') FROM links"),
             before);
    QCOMPARE(f.rows("links"), 1);
}

void TstBackupActions::exportSaysWhereAndOpensTheFolder_data()
{
    QTest::addColumn<bool>("fileManager");
    QTest::newRow("file manager opens it") << true;
    QTest::newRow("no file manager: the path to copy") << false;
}

void TstBackupActions::exportSaysWhereAndOpensTheFolder()
{
    QFETCH(bool, fileManager);
    Fixture f;
    f.launcher.accepts = fileManager;
    QTemporaryDir dir;
    f.dialogs.saveAnswer = dir.filePath(QStringLiteral("export.json"));
    TestAsync::await(f.actions.runExport());
    QCOMPARE(f.shown.last(), QStringLiteral("Backup saved to \u2066%1\u2069").arg(dir.path()));
    QCOMPARE(f.messages.snackbarActionLabel(), QStringLiteral("Open folder"));
    f.messages.triggerSnackbarAction();
    if (fileManager) {
        // The folder is opened, not the file, and exactly once.
        QCOMPARE(f.launcher.opened, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
        return;
    }
    // The refusal leads to a second snackbar whose action copies the path instead.
    QCOMPARE(f.shown.last(),
             QStringLiteral("No file manager opened the folder. It is at \u2066%1\u2069").arg(dir.path()));
    QCOMPARE(f.messages.snackbarActionLabel(), QStringLiteral("Copy"));
    // Emptied first, so the comparison can't pass on text that was there before.
    QGuiApplication::clipboard()->clear();
    f.messages.triggerSnackbarAction();
    // The copied path is plain, without the direction isolates of the message, so it can be pasted
    // as it is.
    QCOMPARE(QGuiApplication::clipboard()->text(), dir.path());
}

void TstBackupActions::restoreShowsWhatTheFileHoldsAndKeepsACopy()
{
    // The question contains a formatted date, and "Jan 5, 2025" depends on the locale. The default
    // applies to the whole process.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Fixture f;
    f.library.addCategories({Fixtures::category(QStringLiteral("c1"), std::nullopt, QStringLiteral("Reading")),
                             Fixtures::category(QStringLiteral("c2"), std::nullopt, QStringLiteral("Work"))});
    f.library.addLinks({Fixtures::link(QStringLiteral("l1"), QStringLiteral("c1"), QStringLiteral("Kept"))});
    // Puts a fixed export time in place of the real one, so that the date in the question is
    // known. The pattern allows for any spacing around the colon.
    const QByteArray document =
        QString::fromUtf8(TestAsync::await(f.backup.exportBackup()))
            .replace(QRegularExpression(QStringLiteral("\"exportedAt\"\\s*:\\s*\"[^\"]*\"")),
                     QStringLiteral("\"exportedAt\": \"2025-01-05T09:30:07.000Z\""))
            .toUtf8();
    // What the library holds when the backup is restored over it.
    f.library.addLinks({Fixtures::link(QStringLiteral("l2"), QStringLiteral("c2"), QStringLiteral("Added later"))});

    // Declined: nothing kept, nothing changed.
    f.answer = false;
    f.dialogs.openAnswer = document;
    TestAsync::await(f.actions.runImport());
    QCOMPARE(f.asked.size(), 1);
    // The counts are the file's, not the library's: the library has two links by now, the file
    // one. They also cover both forms, "2 categories" and "1 link".
    QVERIFY2(f.asked.first().startsWith(QStringLiteral("Backup from Jan 5, 2025: 2 categories, 1 link\n\n")),
             qPrintable(f.asked.first()));
    QCOMPARE(f.keptCopies(), QStringList());
    QCOMPARE(f.rows("links"), 2);

    f.answer = true;
    TestAsync::await(f.actions.runImport());
    QCOMPARE(f.shown.last(), QStringLiteral("Backup restored"));
    // Back to one link: a restore replaces the library and does not merge into it.
    QCOMPARE(f.rows("links"), 1);
    const QStringList kept = f.keptCopies();
    // Daily copies are left out by keptCopies(), so this is the one made for this restore.
    QCOMPARE(kept.size(), 1);
    QFile copy(kept.first());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // The copy is the library as it was just before: it restores the later link.
    const QByteArray before = copy.readAll();
    QVERIFY(before.contains("Added later"));
    f.dialogs.openAnswer = before;
    TestAsync::await(f.actions.runImport());
    QCOMPARE(f.rows("links"), 2);
}

void TstBackupActions::badFileIsRefusedBeforeTheQuestion_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("not JSON") << QByteArray("<html>hello</html>");
    QTest::newRow("newer schema") << QByteArray("{\"schemaVersion\": 99, \"categories\": [], \"links\": []}");
    // A chosen file of zero bytes, which has to be refused with a message, unlike a dialog closed
    // without a choice.
    QTest::newRow("empty") << QByteArray();
}

void TstBackupActions::badFileIsRefusedBeforeTheQuestion()
{
    QFETCH(QByteArray, file);
    Fixture f;
    f.library.addCategories({Fixtures::category(QStringLiteral("c1"), std::nullopt, QStringLiteral("Keep"))});
    f.dialogs.openAnswer = file;
    TestAsync::await(f.actions.runImport());
    // No question was asked, so the file is checked before the user has to decide anything.
    QCOMPARE(f.asked, QStringList());
    QCOMPARE(f.shown, QStringList{QStringLiteral("That file isn't a valid backup.")});
    QCOMPARE(f.rows("categories"), 1);
    QCOMPARE(f.keptCopies(), QStringList());
    QCOMPARE(f.reloads, 0);
}

void TstBackupActions::restoreWithoutACopyChangesNothing()
{
    Fixture f;
    f.library.addCategories({Fixtures::category(QStringLiteral("c1"), std::nullopt, QStringLiteral("Keep"))});
    const QByteArray document = TestAsync::await(f.backup.exportBackup());
    f.library.addCategories({Fixtures::category(QStringLiteral("c2"), std::nullopt, QStringLiteral("New"))});
    // A file where the folder should be: no copy can be written there.
    QFile blocker(f.backups);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.dialogs.openAnswer = document;
    TestAsync::await(f.actions.runImport());
    QCOMPARE(f.shown.last(), QStringLiteral("Couldn't keep a copy of the current library. Nothing was changed."));
    // Both categories remain. The document holds only `c1`, so a restore that went ahead would
    // have left one.
    QCOMPARE(f.rows("categories"), 2);
    QCOMPARE(f.reloads, 0);
}

void TstBackupActions::importAndRestoreTakeTodaysCopy()
{
    const QString today = QStringLiteral("quillbox-backup-2026-12-16.json");
    {
        Fixture f;
        f.dialogs.openAnswer = bookmarkFile(2);
        TestAsync::await(f.actions.runBookmarkImport());
        // The import only starts the daily copy and does not wait for it, so the file is polled
        // for.
        QVERIFY(TestAsync::waitUntil([&] { return QFileInfo::exists(QDir(f.backups).filePath(today)); }));
        QFile copy(QDir(f.backups).filePath(today));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // site1 is the second of the two imported links; finding it shows that the copy was taken
        // after the import and not before.
        QVERIFY(copy.readAll().contains("site1.example"));
    }
    {
        // A fresh fixture has its own empty folder, so the copy found below can't be the one from
        // the import.
        Fixture f;
        f.library.addCategories({Fixtures::category(QStringLiteral("c1"), std::nullopt, QStringLiteral("Restored"))});
        f.dialogs.openAnswer = TestAsync::await(f.backup.exportBackup());
        TestAsync::await(f.actions.runImport());
        QVERIFY(TestAsync::waitUntil([&] { return QFileInfo::exists(QDir(f.backups).filePath(today)); }));
    }
}

QTEST_MAIN(TstBackupActions)
#include "tst_backup_actions.moc"

// The automatic daily backups over a real library file and a real folder,
// with the day set by the test: at most one copy a day, also across a
// restart; the oldest copies pruned while other files stay; a copy that
// cannot be written leaves no file and is reported only in the settings
// line; what the settings screen shows and opens.
#include "core/controls/app_messages.h"
#include "core/platform/url_launcher.h"
#include "features/backup/application/backup_service.h"
#include "features/backup/application/daily_backup_scheduler.h"
#include "features/backup/data/daily_backup_folder.h"
#include "features/backup/presentation/daily_backup_status.h"
#include "support/file_privacy.h"
#include "support/service_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace {

struct RecordingLauncher : UrlLauncher {
    QList<QUrl> opened;
    bool accepts = true;
    bool openExternally(const QUrl &uri) override
    {
        if (accepts)
            opened.append(uri);
        return accepts;
    }
};

struct Fixture {
    ServiceLibrary library{Instant::fromUtc(2026, 12, 16, 8, 0, 0)};
    BackupService backup{*library.lib.db};
    QDateTime now{QDate(2026, 12, 16), QTime(9, 15)};
    QString folder = library.lib.dir.filePath(QStringLiteral("backups"));

    Fixture()
    {
        library.addCategories({Fixtures::category("c1", std::nullopt, "Reading")});
        library.addLinks({Fixtures::link("l1", "c1", "First")});
    }
    std::unique_ptr<DailyBackupScheduler> scheduler()
    {
        return std::make_unique<DailyBackupScheduler>(
            folder, [this](QString path) { return backup.exportBackupTo(std::move(path)); }, [this] { return now; });
    }
    QStringList files() const { return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }
    void put(const QString &name) const
    {
        QDir().mkpath(folder);
        QFile f(QDir(folder).filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write the fixture file");
        f.write("{}");
    }
};

} // namespace

class TstDailyBackups : public QObject {
    Q_OBJECT

private slots:
    void fileNames_data();
    void fileNames();
    void oncePerDayAlsoAcrossARestart();
    void theTimerTakesTheCopy();
    void pruningKeepsFifteenAndLeavesOtherFiles();
    void aFailedWriteLeavesNoFileAndOnlyTheSettingsLine();
    void aFailedExportIsReportedTheSameWay();
    void theSettingsLineAndTheFolder();
    void theNewDayTakesItsCopyWhileOpen();
    void withoutAFileManagerThePathIsShown();
};

void TstDailyBackups::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("day");
    QTest::newRow("ours") << "quillbox-backup-2026-12-16.json" << QDate(2026, 12, 16);
    QTest::newRow("before a sync") << "quillbox_backup_20261216_091500.json" << QDate();
    QTest::newRow("no such day") << "quillbox-backup-2026-02-30.json" << QDate();
    QTest::newRow("another extension") << "quillbox-backup-2026-12-16.json.bak" << QDate();
    QTest::newRow("a prefix") << "old-quillbox-backup-2026-12-16.json" << QDate();
}

void TstDailyBackups::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QDate, day);
    QCOMPARE(DailyBackupFolder::dayOf(name).value_or(QDate()), day);
    if (day.isValid())
        QCOMPARE(DailyBackupFolder::fileNameFor(day), name);
}

void TstDailyBackups::oncePerDayAlsoAcrossARestart()
{
    Fixture f;
    auto scheduler = f.scheduler();
    QVERIFY(!scheduler->lastBackupDay());
    QVERIFY(TestAsync::await(scheduler->runIfDue()));
    QCOMPARE(f.files(), QStringList{"quillbox-backup-2026-12-16.json"});
    QCOMPARE(scheduler->lastBackupDay(), std::optional<QDate>(QDate(2026, 12, 16)));

    // Later the same day, and after a restart the same day: nothing new.
    f.library.addLinks({Fixtures::link("l2", "c1", "Second")});
    f.now = f.now.addSecs(14 * 3600);
    QVERIFY(!TestAsync::await(scheduler->runIfDue()));
    scheduler = f.scheduler();
    QCOMPARE(scheduler->lastBackupDay(), std::optional<QDate>(QDate(2026, 12, 16)));
    QVERIFY(!TestAsync::await(scheduler->runIfDue()));
    QFile first(QDir(f.folder).filePath("quillbox-backup-2026-12-16.json"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QVERIFY(!first.readAll().contains("Second"));

    // Past midnight: the next day's copy, with the new link.
    f.now = QDateTime(QDate(2026, 12, 17), QTime(0, 5));
    QVERIFY(TestAsync::await(scheduler->runIfDue()));
    QCOMPARE(f.files(), QStringList({"quillbox-backup-2026-12-16.json", "quillbox-backup-2026-12-17.json"}));
    QFile second(QDir(f.folder).filePath("quillbox-backup-2026-12-17.json"));
    QVERIFY(second.open(QIODevice::ReadOnly));
    QVERIFY(second.readAll().contains("Second"));
    const QString why = FilePrivacy::problem(second.fileName(), 0600);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void TstDailyBackups::theTimerTakesTheCopy()
{
    Fixture f;
    auto scheduler = f.scheduler();
    QSignalSpy changed(scheduler.get(), &DailyBackupScheduler::changed);
    scheduler->start(std::chrono::milliseconds(10), std::chrono::milliseconds(50));
    QTRY_COMPARE_WITH_TIMEOUT(f.files(), QStringList{"quillbox-backup-2026-12-16.json"}, 10000);
    // The file is in place before the run is over (the pruning comes after).
    QTRY_COMPARE_WITH_TIMEOUT(scheduler->lastBackupDay(), std::optional<QDate>(f.now.date()), 10000);
    QVERIFY(changed.count() >= 1);
    // The repeating check finds the day done, then takes the next day's.
    QTest::qWait(200);
    QCOMPARE(f.files().size(), 1);
    f.now = f.now.addDays(1);
    QTRY_COMPARE_WITH_TIMEOUT(f.files().size(), 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(scheduler->lastBackupDay(), std::optional<QDate>(f.now.date()), 10000);
    scheduler->stop();
}

void TstDailyBackups::pruningKeepsFifteenAndLeavesOtherFiles()
{
    Fixture f;
    // Sixteen copies of earlier days, and files that only look alike.
    QStringList ours;
    for (int i = 1; i <= 16; ++i)
        ours << DailyBackupFolder::fileNameFor(QDate(2026, 11, i));
    for (const QString &name : ours)
        f.put(name);
    const QStringList foreign{"quillbox_backup_20200101_000000.json", "notes.txt", "quillbox-backup-2020-01-01.json.bak",
                              "quillbox-backup-2020-13-01.json"};
    for (const QString &name : foreign)
        f.put(name);

    auto scheduler = f.scheduler();
    QVERIFY(TestAsync::await(scheduler->runIfDue()));
    // Today's and the fourteen newest before it.
    QStringList expected = ours.mid(2);
    expected << "quillbox-backup-2026-12-16.json";
    expected << foreign;
    expected.sort();
    QCOMPARE(f.files(), expected);
    QCOMPARE(DailyBackupFolder(f.folder).entries().size(), DailyBackupFolder::defaultKeep);
}

void TstDailyBackups::aFailedWriteLeavesNoFileAndOnlyTheSettingsLine()
{
    Fixture f;
    AppMessages messages(nullptr);
    AppMessages::setInstance(&messages);
    QSignalSpy snackbars(&messages, &AppMessages::snackbarChanged);
    QSignalSpy dialogs(&messages, &AppMessages::confirmRequested);
    // Today's name is taken by a folder: the copy cannot be put there.
    QVERIFY(QDir().mkpath(QDir(f.folder).filePath("quillbox-backup-2026-12-16.json")));
    f.put("quillbox-backup-2026-12-15.json");

    auto scheduler = f.scheduler();
    DailyBackupStatus status(scheduler.get(), nullptr);
    QSignalSpy changed(&status, &DailyBackupStatus::changed);
    QVERIFY(!TestAsync::await(scheduler->runIfDue()));
    QVERIFY(!scheduler->lastError().isEmpty());
    // Nothing half-written is left beside the copies.
    QCOMPARE(f.files(), QStringList({"quillbox-backup-2026-12-15.json", "quillbox-backup-2026-12-16.json"}));
    QVERIFY(QFileInfo(QDir(f.folder).filePath("quillbox-backup-2026-12-16.json")).isDir());
    QVERIFY(status.failed());
    QVERIFY(changed.count() >= 1);
    QVERIFY2(status.failureText().startsWith("The last automatic backup failed: "), qPrintable(status.failureText()));
    QVERIFY(status.failureText().contains(scheduler->lastError()));
    QCOMPARE(scheduler->lastBackupDay(), std::optional<QDate>(QDate(2026, 12, 15)));
    QCOMPARE(snackbars.count(), 0);
    QCOMPARE(dialogs.count(), 0);

    // Once the way is clear the next check writes the copy and the line goes.
    QVERIFY(QDir(QDir(f.folder).filePath("quillbox-backup-2026-12-16.json")).removeRecursively());
    QVERIFY(TestAsync::await(scheduler->runIfDue()));
    QVERIFY(!status.failed());
    QCOMPARE(status.failureText(), QString());
    QCOMPARE(snackbars.count(), 0);
    AppMessages::setInstance(nullptr);
}

void TstDailyBackups::aFailedExportIsReportedTheSameWay()
{
    Fixture f;
    // The library cannot be read any more.
    f.library.lib.db->close();
    auto scheduler = f.scheduler();
    QVERIFY(!TestAsync::await(scheduler->runIfDue()));
    QVERIFY(!scheduler->lastError().isEmpty());
    QVERIFY(!QDir(f.folder).exists() || f.files().isEmpty());
    QVERIFY(!scheduler->lastBackupDay());
}

void TstDailyBackups::theSettingsLineAndTheFolder()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Fixture f;
    auto scheduler = f.scheduler();
    RecordingLauncher launcher;
    DailyBackupStatus status(scheduler.get(), &launcher);
    QVERIFY(status.available());
    QCOMPARE(status.lastBackupText(), QStringLiteral("No automatic backup yet"));
    QCOMPARE(status.failureText(), QString());

    // Copies put there from outside are seen when the screen looks again.
    f.put("quillbox-backup-2026-03-07.json");
    f.put("quillbox-backup-2025-12-31.json");
    scheduler->rescan();
    QCOMPARE(status.lastBackupText(), QStringLiteral("Last automatic backup: Mar 7, 2026"));

    // Opening the folder makes it when missing and hands its address over.
    QVERIFY(QDir(f.folder).removeRecursively());
    QVERIFY(status.openFolder());
    QCOMPARE(launcher.opened, QList<QUrl>{QUrl::fromLocalFile(f.folder)});
    QVERIFY(QFileInfo(f.folder).isDir());

    // Without a library there is nothing to show or open.
    DailyBackupStatus none(nullptr, &launcher);
    QVERIFY(!none.available());
    QVERIFY(!none.openFolder());
    QCOMPARE(launcher.opened.size(), 1);
}

// Left open over midnight, the window takes the new day's copy just after
// it, not at the next hourly check.
void TstDailyBackups::theNewDayTakesItsCopyWhileOpen()
{
    Fixture f;
    const QString first = QDir(f.folder).filePath(QStringLiteral("quillbox-backup-2026-12-16.json"));
    const QString second = QDir(f.folder).filePath(QStringLiteral("quillbox-backup-2026-12-17.json"));
    // Half a second before midnight until the day's copy is there, then the next day.
    DailyBackupScheduler scheduler(f.folder, [&f](QString path) { return f.backup.exportBackupTo(std::move(path)); }, [&] {
        return QFileInfo::exists(first) ? QDateTime(QDate(2026, 12, 17), QTime(0, 0, 1))
                                        : QDateTime(QDate(2026, 12, 16), QTime(23, 59, 59, 500));
    });
    scheduler.start(std::chrono::milliseconds(0), std::chrono::hours(1));
    QVERIFY(TestAsync::waitUntil([&] { return QFileInfo::exists(first); }, 20000));
    QVERIFY(TestAsync::waitUntil([&] { return scheduler.lastBackupDay() == QDate(2026, 12, 17); }, 20000));
    QVERIFY(QFileInfo::exists(second));
}

void TstDailyBackups::withoutAFileManagerThePathIsShown()
{
    AppMessages messages(nullptr);
    AppMessages::setInstance(&messages);
    Fixture f;
    auto scheduler = f.scheduler();
    RecordingLauncher launcher;
    launcher.accepts = false;
    DailyBackupStatus status(scheduler.get(), &launcher);
    QVERIFY(!status.openFolder());
    QVERIFY(messages.snackbarVisible());
    QCOMPARE(messages.snackbarText(),
             QStringLiteral("No file manager opened the folder. It is at \u2066%1\u2069").arg(f.folder));
    QCOMPARE(messages.snackbarActionLabel(), QStringLiteral("Copy"));
    AppMessages::setInstance(nullptr);
}

QTEST_MAIN(TstDailyBackups)
#include "tst_daily_backups.moc"

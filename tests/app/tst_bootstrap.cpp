// Start-up: bootstrap's outcome for good and bad libraries, the failure screen
// as the real QML shows it, "Try again", and the start-up task's timing.
#include "app/app_host.h"
#include "features/settings/domain/theme_and_language.h"
#include "app/startup_task.h"
#include "core/storage/data_directory.h"
#include "features/settings/data/settings_repository.h"
#include "features/settings/domain/settings_keys.h"
#include "support/async_test.h"
#include "support/damaged_library.h"
#include "support/temp_library.h"
#include "features/links/data/link_repository_sqlite.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <sqlite3.h>

using TestAsync::await;
using TestAsync::waitUntil;

namespace {
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QQuickItem *findItem(QObject *root, const char *name)
{
    return root->findChild<QQuickItem *>(QString::fromLatin1(name));
}

// The selectable value text inside a DetailBlock.
QString detailValue(QQuickItem *block)
{
    auto *edit = block ? block->findChild<QQuickItem *>(QStringLiteral("detailValue")) : nullptr;
    return edit ? edit->property("text").toString() : QString();
}
} // namespace

class TstBootstrap : public QObject {
    Q_OBJECT
private slots:
    void init() { DataDirectory::setOverride({}); }
    void cleanup() { DataDirectory::setOverride({}); }

    void initialThemeAndLanguage_data();
    void initialThemeAndLanguage();
    void settingsDecideTheFirstState();
    void failureScreenForNonDatabaseThenTryAgain();
    void failureScreenWithoutLocation();
    void lockedFileFailsAndRecovers();
    void eachFailureHasItsOwnText_data();
    void eachFailureHasItsOwnText();
    void damageFoundAfterTheFirstFrameStopsTheApplication();
    void startupTaskKeepsSplashAtLeast600ms();
    void failingStepsDoNotStopStartup();
};

void TstBootstrap::initialThemeAndLanguage_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: no entry
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("language");
    QTest::newRow("nothing stored") << QVariant() << int(ThemeMode::System) << int(AppLanguage::None);
    QTest::newRow("light / en") << QVariant("light|en") << int(ThemeMode::Light) << int(AppLanguage::English);
    QTest::newRow("dark / ar") << QVariant("dark|ar") << int(ThemeMode::Dark) << int(AppLanguage::Arabic);
    QTest::newRow("Dark in capitals / system") << QVariant("Dark|system") << int(ThemeMode::System) << int(AppLanguage::None);
    QTest::newRow("foreign values") << QVariant("sepia|fr") << int(ThemeMode::System) << int(AppLanguage::None);
}

void TstBootstrap::initialThemeAndLanguage()
{
    QFETCH(QVariant, stored);
    QFETCH(int, theme);
    QFETCH(int, language);
    std::optional<QString> t, l;
    if (stored.isValid()) {
        const auto parts = stored.toString().split(u'|');
        t = parts[0];
        l = parts[1];
    }
    QCOMPARE(int(themeModeFromSetting(t)), theme);
    QCOMPARE(int(languageFromSetting(l)), language);
}

void TstBootstrap::settingsDecideTheFirstState()
{
    QTemporaryDir dir;
    DataDirectory::setOverride(dir.path());
    {
        // A library written earlier with a stored dark theme and Arabic.
        AppDatabase db([] { return DataDirectory::databaseFilePath(); });
        SettingsRepositorySqlite settings(db);
        await(settings.set(SettingsKeys::themeMode, "dark"));
        await(settings.set(SettingsKeys::language, "ar"));
    }
    AppHost host(nullptr);
    await(host.bootstrap());
    QCOMPARE(host.state(), AppHost::Running);
    QCOMPARE(host.services()->initialTheme(), ThemeMode::Dark);
    QCOMPARE(host.services()->initialLanguage(), AppLanguage::Arabic);
    QVERIFY(host.darkTheme());
    QVERIFY(host.rightToLeft());
}

void TstBootstrap::failureScreenForNonDatabaseThenTryAgain()
{
    QTemporaryDir dir;
    DataDirectory::setOverride(dir.path());
    const QString file = dir.filePath("quill_keeper.sqlite");
    const QByteArray garbage = QByteArray("This is a note, not a library.\n").repeated(200);
    writeFile(file, garbage);

    AppHost host(nullptr);
    AppHost::setInstance(&host);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Quillbox/app/Main.qml")));
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    QCOMPARE(window->title(), QString("Quillbox"));
    QCOMPARE(window->width(), 1280);
    QCOMPARE(window->height(), 720);
    QCOMPARE(window->position(), QPoint(10, 10));
    QVERIFY(!window->isVisible());

    await(host.bootstrap());
    QCOMPARE(host.state(), AppHost::Failed);
    QVERIFY(waitUntil([&] { return findItem(window, "failureTitle") != nullptr; }));
    // A file that is no database at all counts as a damaged library.
    QCOMPARE(findItem(window, "failureTitle")->property("text").toString(), QString("Your library file is damaged"));
    auto *location = findItem(window, "locationBlock");
    QVERIFY(location && location->isVisible());
    QCOMPARE(detailValue(location), QDir(dir.path()).absolutePath());
    QVERIFY2(detailValue(findItem(window, "detailsBlock")).contains("not a database"),
             qPrintable(detailValue(findItem(window, "detailsBlock"))));
    // The file is neither deleted, truncated nor rewritten.
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), garbage);
    }

    // The cause goes away; "Try again" opens the library in the same window.
    QVERIFY(QFile::remove(file));
    auto *retry = findItem(window, "retryButton");
    QVERIFY(retry);
    QMetaObject::invokeMethod(retry, "clicked");
    QVERIFY(waitUntil([&] { return host.state() == AppHost::Running; }));
    QVERIFY(waitUntil([&] { return findItem(window, "failureTitle") == nullptr; }));
    QVERIFY(waitUntil([&] { return findItem(window, "splashScreen") != nullptr || !host.startupTask()->running(); }));
    QVERIFY(QFile::exists(file));
    AppHost::setInstance(nullptr);
}

void TstBootstrap::failureScreenWithoutLocation()
{
    // A data folder below a plain file can never be created.
    QTemporaryDir dir;
    writeFile(dir.filePath("plain-file"), "x");
    DataDirectory::setOverride(dir.filePath("plain-file/library"));

    AppHost host(nullptr);
    AppHost::setInstance(&host);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Quillbox/app/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    await(host.bootstrap());

    QCOMPARE(host.state(), AppHost::Failed);
    QVERIFY(!host.hasLocation());
    QVERIFY(waitUntil([&] { return findItem(window, "detailsBlock") != nullptr; }));
    QVERIFY(!findItem(window, "locationBlock")->isVisible());
    QVERIFY(detailValue(findItem(window, "detailsBlock")).contains("could not be created"));
    AppHost::setInstance(nullptr);
}

void TstBootstrap::lockedFileFailsAndRecovers()
{
    QTemporaryDir dir;
    DataDirectory::setOverride(dir.path());
    sqlite3 *other = nullptr;
    sqlite3_open(DataDirectory::databaseFilePath().toUtf8().constData(), &other);
    QCOMPARE(sqlite3_exec(other, "CREATE TABLE t (x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1);", nullptr, nullptr,
                          nullptr),
             SQLITE_OK);

    AppHost host(nullptr);
    await(host.bootstrap());
    QCOMPARE(host.state(), AppHost::Failed);
    QVERIFY2(host.errorText().contains("locked"), qPrintable(host.errorText()));

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    host.retry();
    QVERIFY(waitUntil([&] { return host.state() == AppHost::Running; }));
}

void TstBootstrap::eachFailureHasItsOwnText_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("backupsShown");
    QTest::newRow("folder cannot be made") << "folder" << int(AppHost::Unreachable)
                                           << "Quillbox can't open your library" << false;
    QTest::newRow("garbage header") << "header" << int(AppHost::Damaged) << "Your library file is damaged" << true;
    QTest::newRow("newer version") << "newer" << int(AppHost::NewerVersion) << "This library needs a newer Quillbox"
                                   << false;
}

void TstBootstrap::eachFailureHasItsOwnText()
{
    QFETCH(QString, cause);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(bool, backupsShown);
    QTemporaryDir dir;
    const QString file = dir.filePath("quill_keeper.sqlite");
    if (cause == "folder") {
        writeFile(dir.filePath("plain-file"), "x");
        DataDirectory::setOverride(dir.filePath("plain-file/library"));
    } else {
        DataDirectory::setOverride(dir.path());
        DamagedLibrary::writeLibrary(file, 20);
        if (cause == "header") {
            DamagedLibrary::overwriteHeader(file);
        } else {
            sqlite3 *h = nullptr;
            sqlite3_open(file.toUtf8().constData(), &h);
            sqlite3_exec(h, "PRAGMA user_version = 9", nullptr, nullptr, nullptr);
            sqlite3_close(h);
        }
    }
    const QByteArray before = DamagedLibrary::bytesOf(file);

    AppHost host(nullptr);
    AppHost::setInstance(&host);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Quillbox/app/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    await(host.bootstrap());
    QCOMPARE(host.state(), AppHost::Failed);
    QCOMPARE(int(host.failureKind()), kind);
    QVERIFY(waitUntil([&] { return findItem(window, "failureTitle") != nullptr; }));
    QCOMPARE(findItem(window, "failureTitle")->property("text").toString(), title);
    // The explanation differs from the general one wherever the cause does.
    const QString message = findItem(window, "failureMessage")->property("text").toString();
    QCOMPARE(message.contains("can't reach it right now"), kind == AppHost::Unreachable);
    auto *backups = findItem(window, "backupsBlock");
    QVERIFY(backups);
    QCOMPARE(backups->isVisible(), backupsShown);
    if (backupsShown) {
        QCOMPARE(detailValue(backups), QDir(dir.path()).filePath("backups"));
        QVERIFY(findItem(window, "failureAdvice")->property("text").toString().contains("backups"));
    }
    QVERIFY(findItem(window, "retryButton"));
    QVERIFY(DamagedLibrary::bytesOf(file) == before);
    AppHost::setInstance(nullptr);
}

void TstBootstrap::damageFoundAfterTheFirstFrameStopsTheApplication()
{
    // The damage is in the index of the links' ids, which nothing at start
    // reads: the library opens; the check after the first frame finds it.
    QTemporaryDir dir;
    DataDirectory::setOverride(dir.path());
    const QString file = DataDirectory::databaseFilePath();
    DamagedLibrary::writeLibrary(file, 500);
    DamagedLibrary::overwritePage(file, DamagedLibrary::middleLeafPage(file, "sqlite_autoindex_links_1"));
    const QByteArray before = DamagedLibrary::bytesOf(file);

    AppHost host(nullptr);
    AppHost::setInstance(&host);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Quillbox/app/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    host.setWindow(window);
    await(host.bootstrap());
    QCOMPARE(host.state(), AppHost::Running);
    // No check before the first frame: the library is still in use.
    host.services()->database().drain();
    QCoreApplication::processEvents();
    QVERIFY2(host.state() == AppHost::Running, qPrintable(host.errorText()));
    QVERIFY(!host.services()->database().isDamaged());

    window->show();
    QVERIFY(waitUntil([&] { return host.state() == AppHost::Failed; }, 30000));
    QCOMPARE(host.failureKind(), AppHost::Damaged);
    QVERIFY(waitUntil([&] { return findItem(window, "failureTitle") != nullptr; }));
    QCOMPARE(findItem(window, "failureTitle")->property("text").toString(), QString("Your library file is damaged"));
    QCOMPARE(detailValue(findItem(window, "backupsBlock")), QDir(dir.path()).filePath("backups"));
    QVERIFY(waitUntil([&] { return findItem(window, "rootLoader")->property("status").toInt() == 0; }));

    // Whatever the services still try is refused: the file stays as it was.
    LinkRepositorySqlite links(host.services()->database());
    QVERIFY_THROWS_EXCEPTION(LibraryDamagedError, await(links.upsert(Fixtures::link("late", "c1", "Late"))));
    QVERIFY(DamagedLibrary::bytesOf(file) == before);

    // Mended (here: replaced by a good library), "Try again" opens it.
    QVERIFY(QFile::remove(file));
    DamagedLibrary::writeLibrary(file, 3);
    host.retry();
    QVERIFY(waitUntil([&] { return host.state() == AppHost::Running; }, 30000));
    LinkRepositorySqlite mended(host.services()->database());
    QCOMPARE(await(mended.all()).size(), 3);
    AppHost::setInstance(nullptr);
}

void TstBootstrap::startupTaskKeepsSplashAtLeast600ms()
{
    StartupTask task(nullptr);
    bool warmed = false;
    task.addWarmUp([&]() -> QCoro::Task<> {
        QTimer t;
        t.setSingleShot(true);
        t.start(50);
        co_await t;
        warmed = true;
    });
    QElapsedTimer clock;
    clock.start();
    task.start();
    QVERIFY(task.running());
    QVERIFY(waitUntil([&] { return !task.running(); }, 5000));
    QVERIFY(warmed);
    QVERIFY2(clock.elapsed() >= 595, qPrintable(QString::number(clock.elapsed())));
}

void TstBootstrap::failingStepsDoNotStopStartup()
{
    StartupTask task(nullptr);
    task.setMinimumDurationMs(100);
    bool backgroundStarted = false;
    task.addBackgroundStep([&]() -> QCoro::Task<> {
        backgroundStarted = true;
        throw std::runtime_error("purge failed");
        co_return;
    });
    task.addBackgroundStep([&]() -> QCoro::Task<> {
        // A sync that never ends must not hold the splash.
        QTimer t;
        t.setSingleShot(true);
        t.start(60000);
        co_await t;
    });
    task.addWarmUp([]() -> QCoro::Task<> {
        throw std::runtime_error("warm-up failed");
        co_return;
    });
    QSignalSpy finished(&task, &StartupTask::finished);
    task.start();
    QVERIFY(finished.wait(3000));
    QVERIFY(backgroundStarted);
    QVERIFY(!task.running());
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TstBootstrap t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_bootstrap.moc"

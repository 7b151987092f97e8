// Start-up: bootstrap's outcome for good and bad libraries, the failure screen
// as the real QML shows it, "Try again", and the start-up task's timing.
#include "app/app_host.h"
#include "app/app_services.h"
#include "core/database/app_database.h"
#include "core/database/search_index.h"
#include "features/search/application/search_index_preparation.h"
#include "features/settings/domain/theme_and_language.h"
#include "app/startup_task.h"
#include "core/theme/theme.h"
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
#include <memory>
#include <functional>
#include <atomic>

#include <sqlite3.h>

#include <mutex>

using TestAsync::await;
using TestAsync::waitUntil;

namespace {

// The application's window, loaded as the host program loads it.
QQuickWindow *loadMainWindow(QQmlApplicationEngine &engine)
{
    // The QML comes from the resources built into the test binary. Null is returned if loading
    // gave no root object, several, or one that is no window. The engine owns the window, so it
    // has to outlive every use of the pointer.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Quillbox/app/Main.qml")));
    const QList<QObject *> roots = engine.rootObjects();
    return roots.size() == 1 ? qobject_cast<QQuickWindow *>(roots.first()) : nullptr;
}

// Starts the host as the host program does: the window shows once bootstrap
// has put content in it. `firstFrame` runs at its first frame, on the render
// thread; the flag answered turns true then.
std::shared_ptr<std::atomic<bool>> bootstrapShowingWindow(AppHost &host, QQuickWindow *window,
                                                           std::function<void()> firstFrame)
{
    // Shared between the returned pointer and the lambda, so the flag lives as long as either
    // needs it. exchange() answers the old value: false for the first frame, true for each later
    // one, so firstFrame runs once however many frames follow.
    auto framed = std::make_shared<std::atomic<bool>>(false);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [framed, firstFrame] {
        if (!framed->exchange(true))
            firstFrame();
    }, Qt::DirectConnection);
    // Both connections are made before bootstrap starts, so neither signal can be missed. The
    // result of bootstrap() is not awaited here: the caller waits for the flag, which needs a
    // running event loop.
    QObject::connect(&host, &AppHost::bootstrapFinished, window, [window] { window->show(); });
    host.setWindow(window);
    host.bootstrap();
    return framed;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // WriteOnly empties a file that is already there. The bytes are flushed when f closes on
    // return, so the caller can hand the path on at once.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Every file SQLite opens in this process, in order, with the first frame
// marked where it came: the default VFS handed on to the system's, noting
// each name. A statement against a database file needs that file open.
struct FileOpenLog {
    // Guards events, which are added from whichever thread opens a file and from the render
    // thread, while the test reads copies through snapshot().
    std::mutex mutex;
    QStringList events;
    // The default VFS as it was before install(); null means not installed yet. vfs is a member of
    // the static instance because SQLite keeps the pointer it is given at registration.
    sqlite3_vfs *system = nullptr;
    sqlite3_vfs vfs{};

    static FileOpenLog &instance()
    {
        static FileOpenLog log;
        return log;
    }
    void add(const QString &event)
    {
        std::lock_guard lock(mutex);
        events.append(event);
    }
    QStringList snapshot()
    {
        std::lock_guard lock(mutex);
        return events;
    }
    // The name is null for SQLite's temporary files, which are passed on without a note.
    // Separators are turned into Qt's form so that an entry equals the path the test compares it
    // with. The call hands on the system's own VFS, not the one received, since its xOpen was
    // written for that one.
    static int open(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
    {
        FileOpenLog &log = instance();
        if (name)
            log.add(QDir::fromNativeSeparators(QString::fromUtf8(name)));
        return log.system->xOpen(log.system, name, file, flags, outFlags);
    }
    void install()
    {
        // A second run would find this very VFS as the default and take it for the system's;
        // open() would then call itself without end.
        if (system)
            return;
        system = sqlite3_vfs_find(nullptr);
        // A copy keeps the system's other functions, so only opening is changed. Registering with
        // 1 makes it the default for connections opened from now on; those already open keep the
        // VFS they have. It stays in place until the process ends.
        vfs = *system;
        vfs.zName = "quillbox-test-open-log";
        vfs.xOpen = &FileOpenLog::open;
        sqlite3_vfs_register(&vfs, 1);
    }
};

// Every statement any connection of this process runs, in order, with the
// first frame marked where it came: an extension every new connection loads
// traces its statements.
struct StatementLog {
    // Connections may run on other threads than the test, and the first-frame mark comes from the
    // render thread, so events is reached only under this lock.
    std::mutex mutex;
    QStringList events;

    static StatementLog &instance()
    {
        static StatementLog log;
        return log;
    }
    void add(const QString &event)
    {
        std::lock_guard lock(mutex);
        events.append(event);
    }
    QStringList snapshot()
    {
        std::lock_guard lock(mutex);
        return events;
    }
    static int traced(unsigned, void *, void *stmt, void *sql)
    {
        // The expanded text has the bound values filled in. It is null when SQLite cannot build
        // it, and then the text as it was prepared is logged. The expanded string belongs to the
        // caller and must go back through sqlite3_free, which accepts null.
        char *e = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(stmt)); instance().add(QString::fromUtf8(e ? e : static_cast<const char *>(sql))); sqlite3_free(e);
        return 0;
    }
    // Has the shape of an extension's entry point and runs once for each connection as it is
    // opened. It must answer SQLITE_OK: an error here would make the opening itself fail.
    static int load(sqlite3 *db, const char **, const sqlite3_api_routines *)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &StatementLog::traced, nullptr);
        return SQLITE_OK;
    }
    static void install()
    {
        // The static initialiser registers the extension once, however often install() is called.
        // Connections opened earlier are not traced, so it has to run before the host under test
        // opens its library.
        static const bool installed = [] {
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(&StatementLog::load));
            return true;
        }();
        Q_UNUSED(installed);
    }
};

// Searches the whole object tree by objectName and gives null while no such item exists. The tests
// use that null to wait for a screen to appear or to go.
QQuickItem *findItem(QObject *root, const char *name)
{
    return root->findChild<QQuickItem *>(QString::fromLatin1(name));
}

// The selectable value text inside a DetailBlock.
QString detailValue(QQuickItem *block)
{
    // A missing block or value gives an empty string, so a comparison fails with a readable
    // message instead of a null pointer being followed.
    auto *edit = block ? block->findChild<QQuickItem *>(QStringLiteral("detailValue")) : nullptr;
    return edit ? edit->property("text").toString() : QString();
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and init() and cleanup() around
// each data row as well as each plain test. That keeps a row from inheriting the folder of the one
// before, which its QTemporaryDir has removed. The two tests that install process-wide SQLite
// hooks come last, so in a full run the others go without them.
class TstBootstrap : public QObject {
    Q_OBJECT
private slots:
    void init() { DataDirectory::setOverride({}); }
    void cleanup() { DataDirectory::setOverride({}); }

    void initialThemeAndLanguage_data();
    void initialThemeAndLanguage();
    void settingsDecideTheFirstState();
    void firstFrameShowsTheStoredTheme_data();
    void firstFrameShowsTheStoredTheme();
    void failureScreenForNonDatabaseThenTryAgain();
    void failureScreenWithoutLocation();
    void lockedFileFailsAndRecovers();
    void eachFailureHasItsOwnText_data();
    void eachFailureHasItsOwnText();
    void damageFoundAfterTheFirstFrameStopsTheApplication();
    void startupTaskKeepsSplashAtLeast600ms();
    void failingStepsDoNotStopStartup();
    void searchIndexWaitsForTheFirstFrame();
    void onlyTheSettingsAreReadBeforeTheFirstFrame();
};

void TstBootstrap::initialThemeAndLanguage_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: no entry
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("language");
    // Covers the step from stored text to enum, without a database. Each stored value is theme and
    // language joined by a bar.
    QTest::newRow("nothing stored") << QVariant() << int(ThemeMode::System) << int(AppLanguage::None);
    QTest::newRow("light / en") << QVariant("light|en") << int(ThemeMode::Light) << int(AppLanguage::English);
    QTest::newRow("dark / ar") << QVariant("dark|ar") << int(ThemeMode::Dark) << int(AppLanguage::Arabic);
    // Matching is exact: "Dark" is not "dark" and falls back to System, as "sepia" does in the
    // next row. "system" is no language and gives None, like "fr".
    QTest::newRow("Dark in capitals / system") << QVariant("Dark|system") << int(ThemeMode::System) << int(AppLanguage::None);
    QTest::newRow("foreign values") << QVariant("sepia|fr") << int(ThemeMode::System) << int(AppLanguage::None);
}

void TstBootstrap::initialThemeAndLanguage()
{
    QFETCH(QVariant, stored);
    QFETCH(int, theme);
    QFETCH(int, language);
    // Both stay empty when the row has an invalid variant, which stands for settings without an
    // entry. Otherwise "dark|ar" splits into "dark" and "ar"; a row without the bar would have no
    // parts[1].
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
    // Set before anything asks for the database path, for the library written here and for the
    // host alike. The inner block closes the first database before the host opens the same file.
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
    // The state comes first: the lines below use services() and are meant for a host that is
    // running. Dark and right-to-left then show that the stored values reached what the window
    // reads, not just the services.
    QCOMPARE(host.state(), AppHost::Running);
    QCOMPARE(host.services()->initialTheme(), ThemeMode::Dark);
    QCOMPARE(host.services()->initialLanguage(), AppLanguage::Arabic);
    QVERIFY(host.darkTheme());
    QVERIFY(host.rightToLeft());
}

void TstBootstrap::firstFrameShowsTheStoredTheme_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("systemDark");
    QTest::addColumn<bool>("dark");
    // In the first two rows the stored theme and the desktop disagree, so a first frame that
    // followed the desktop would fail. In the third, "system" has to follow it.
    QTest::newRow("dark on a light desktop") << "dark" << false << true;
    QTest::newRow("light on a dark desktop") << "light" << true << false;
    QTest::newRow("system on a dark desktop") << "system" << true << true;
}

// The splash in the very first frame is drawn in the stored theme: no light
// frame that then fades to dark on every start.
void TstBootstrap::firstFrameShowsTheStoredTheme()
{
    QFETCH(QString, stored);
    QFETCH(bool, systemDark);
    QFETCH(bool, dark);
    QTemporaryDir dir;
    DataDirectory::setOverride(dir.path());
    {
        AppDatabase db([] { return DataDirectory::databaseFilePath(); });
        SettingsRepositorySqlite settings(db);
        await(settings.set(SettingsKeys::themeMode, stored));
    }
    AppHost host(nullptr);
    AppHost::setInstance(&host);
    // Fixes the desktop's side of the case before bootstrap, so the result does not hang on the
    // machine that runs the test. Motion stays on, so that the check for no animation is not met
    // merely because motion is off.
    host.setSystemDark(systemDark);
    host.theme()->setReducedMotion(false);
    QQmlApplicationEngine engine;
    auto *window = loadMainWindow(engine);
    QVERIFY(window);
    struct FirstFrame {
        bool drawn = false;
        bool splash = false;
        bool dark = false;
        bool animating = false;
        QColor canvas;
    } first;
    // With a threaded render loop the signal comes from another thread. This connection, unlike
    // the direct one in bootstrapShowingWindow, then runs the lambda on the test's thread, where
    // the QML items may be read. Later frames return early, so the values stay those of the first.
    connect(window, &QQuickWindow::frameSwapped, this, [&] {
        if (first.drawn)
            return;
        first.drawn = true;
        auto *loader = findItem(window, "startSplashLoader");
        first.splash = loader && loader->property("active").toBool();
        first.dark = host.theme()->dark();
        first.animating = host.theme()->animating();
        first.canvas = host.theme()->groupedCanvas();
    });
    connect(&host, &AppHost::bootstrapFinished, window, [window] { window->show(); });
    host.setWindow(window);
    host.bootstrap();
    QTRY_VERIFY_WITH_TIMEOUT(first.drawn, 20000);
    QVERIFY(first.splash);
    // The theme must be right and at rest already in that frame. A fade that had just begun could
    // report the right dark flag while its colours were still on the way, which is why animating
    // is checked too.
    QCOMPARE(first.dark, dark);
    QVERIFY(!first.animating);
    // The colour it settles on is the one the first frame had.
    QTRY_VERIFY_WITH_TIMEOUT(!host.theme()->animating(), 5000);
    QCOMPARE(host.darkTheme(), dark);
    QCOMPARE(first.canvas, host.theme()->groupedCanvas());
    // Waits for the start-up work to end before the window closes and the host leaves scope.
    QTRY_VERIFY_WITH_TIMEOUT(!host.startupTask()->running(), 20000);
    window->close();
    AppHost::setInstance(nullptr);
}

void TstBootstrap::failureScreenForNonDatabaseThenTryAgain()
{
    QTemporaryDir dir;
    DataDirectory::setOverride(dir.path());
    const QString file = dir.filePath("quill_keeper.sqlite");
    // 31 bytes repeated 200 times make 6200, well past SQLite's 100-byte header. An empty file
    // would not do, since SQLite opens one as a new, empty database.
    const QByteArray garbage = QByteArray("This is a note, not a library.\n").repeated(200);
    writeFile(file, garbage);

    AppHost host(nullptr);
    AppHost::setInstance(&host);
    QQmlApplicationEngine engine;
    auto *window = loadMainWindow(engine);
    QVERIFY(window);
    QCOMPARE(window->title(), QString("Quillbox"));
    QCOMPARE(window->width(), 1280);
    QCOMPARE(window->height(), 720);
    QCOMPARE(window->position(), QPoint(10, 10));
    // Loading the QML alone must not show the window. This test never shows it either; the failure
    // screen is examined as a tree of items.
    QVERIFY(!window->isVisible());

    await(host.bootstrap());
    QCOMPARE(host.state(), AppHost::Failed);
    // The screen is built by QML once the state has changed, so it is waited for instead of looked
    // up once.
    QVERIFY(waitUntil([&] { return findItem(window, "failureTitle") != nullptr; }));
    // A file that is no database at all counts as a damaged library.
    QCOMPARE(findItem(window, "failureTitle")->property("text").toString(), QString("Your library file is damaged"));
    auto *location = findItem(window, "locationBlock");
    // This is the item's own visibility, taken from its parents in the scene, so it can be true in
    // a window that is not shown. The value expected is the folder, not the file in it.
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
    // Emits the button's signal by name, with no mouse event, so the window needs no focus and no
    // place on the screen.
    QMetaObject::invokeMethod(retry, "clicked");
    QVERIFY(waitUntil([&] { return host.state() == AppHost::Running; }));
    QVERIFY(waitUntil([&] { return findItem(window, "failureTitle") == nullptr; }));
    // The splash may have come and gone between two looks, so a start-up task that has ended
    // counts as well. The file checked next is a new one, as the garbage was removed before the
    // retry.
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
    auto *window = loadMainWindow(engine);
    QVERIFY(window);
    await(host.bootstrap());

    QCOMPARE(host.state(), AppHost::Failed);
    // With no folder there is nothing to point to: the location block exists in the screen but is
    // hidden, while the details still tell the cause.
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
    // CREATE TABLE commits by itself and makes the file a real database. The transaction after it
    // is left open, so its exclusive lock keeps the host's connection out until the rollback
    // below.
    QCOMPARE(sqlite3_exec(other, "CREATE TABLE t (x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1);", nullptr, nullptr,
                          nullptr),
             SQLITE_OK);

    AppHost host(nullptr);
    await(host.bootstrap());
    QCOMPARE(host.state(), AppHost::Failed);
    // Looks for SQLite's own word for the cause, so a failure for some other reason does not pass.
    QVERIFY2(host.errorText().contains("locked"), qPrintable(host.errorText()));

    // The rollback undoes the insert and frees the lock; table t was committed and stays. The same
    // host then has to recover through retry(), with no new one made.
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
    // Each row pairs a cause with the failure kind, the title and whether the backups are offered.
    // Only the damaged library offers them: an unreachable folder or a newer version is no damage.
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
        // Both other causes start from a good library of 20 links, so the one change made next is
        // the only thing wrong with it.
        DamagedLibrary::writeLibrary(file, 20);
        if (cause == "header") {
            DamagedLibrary::overwriteHeader(file);
        } else {
            sqlite3 *h = nullptr;
            sqlite3_open(file.toUtf8().constData(), &h);
            // user_version is the number SQLite keeps in the file header for the application's
            // use. The row expects 9 to be taken as a schema newer than this program knows.
            sqlite3_exec(h, "PRAGMA user_version = 9", nullptr, nullptr, nullptr);
            sqlite3_close(h);
        }
    }
    // Taken after the file has been prepared and before the host exists, so the comparison at the
    // end covers the host's doings alone.
    const QByteArray before = DamagedLibrary::bytesOf(file);

    AppHost host(nullptr);
    AppHost::setInstance(&host);
    QQmlApplicationEngine engine;
    auto *window = loadMainWindow(engine);
    QVERIFY(window);
    await(host.bootstrap());
    QCOMPARE(host.state(), AppHost::Failed);
    QCOMPARE(int(host.failureKind()), kind);
    QVERIFY(waitUntil([&] { return findItem(window, "failureTitle") != nullptr; }));
    QCOMPARE(findItem(window, "failureTitle")->property("text").toString(), title);
    // The explanation differs from the general one wherever the cause does.
    const QString message = findItem(window, "failureMessage")->property("text").toString();
    // Compares two truths, so the sentence must appear for the unreachable folder and must be
    // absent otherwise. For "header" both sides are false and the check passes.
    QCOMPARE(message.contains("can't reach it right now"), kind == AppHost::Unreachable);
    auto *backups = findItem(window, "backupsBlock");
    QVERIFY(backups);
    QCOMPARE(backups->isVisible(), backupsShown);
    if (backupsShown) {
        // The backups are expected in a folder beside the library file, shown with its full path.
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
    // sqlite_autoindex_links_1 is the name SQLite itself gives to the index behind the first key
    // or unique constraint of links. Only a page of that index is overwritten; the rows in the
    // table are left as they are.
    DamagedLibrary::overwritePage(file, DamagedLibrary::middleLeafPage(file, "sqlite_autoindex_links_1"));
    const QByteArray before = DamagedLibrary::bytesOf(file);

    AppHost host(nullptr);
    AppHost::setInstance(&host);
    QQmlApplicationEngine engine;
    auto *window = loadMainWindow(engine);
    QVERIFY(window);
    // The host gets the window but nothing shows it yet, so no frame is drawn and whatever waits
    // for the first one is held back.
    host.setWindow(window);
    await(host.bootstrap());
    QCOMPARE(host.state(), AppHost::Running);
    // No check before the first frame: the library is still in use.
    host.services()->database().drain();
    // Delivers what the drained database work has queued for this thread. Without it a failure
    // already found could still be waiting, and the check for Running would pass too early.
    QCoreApplication::processEvents();
    QVERIFY2(host.state() == AppHost::Running, qPrintable(host.errorText()));
    QVERIFY(!host.services()->database().isDamaged());

    // Showing the window brings the first frame, and with it the check. The long limit allows for
    // reading through the whole library.
    window->show();
    QVERIFY(waitUntil([&] { return host.state() == AppHost::Failed; }, 30000));
    QCOMPARE(host.failureKind(), AppHost::Damaged);
    QVERIFY(waitUntil([&] { return findItem(window, "failureTitle") != nullptr; }));
    QCOMPARE(findItem(window, "failureTitle")->property("text").toString(), QString("Your library file is damaged"));
    QCOMPARE(detailValue(findItem(window, "backupsBlock")), QDir(dir.path()).filePath("backups"));
    // Status 0 of a QML Loader is Null: the normal content has been unloaded, not just covered by
    // the failure screen.
    QVERIFY(waitUntil([&] { return findItem(window, "rootLoader")->property("status").toInt() == 0; }));

    // Whatever the services still try is refused: the file stays as it was.
    LinkRepositorySqlite links(host.services()->database());
    // The write goes through the database of the running services and must end in an exception.
    // The byte comparison after it shows that nothing reached the file.
    QVERIFY_THROWS_EXCEPTION(LibraryDamagedError, await(links.upsert(Fixtures::link("late", "c1", "Late"))));
    QVERIFY(DamagedLibrary::bytesOf(file) == before);

    // Mended (here: replaced by a good library), "Try again" opens it.
    QVERIFY(QFile::remove(file));
    // Three links instead of 500, so the count at the end can only come from the new file.
    DamagedLibrary::writeLibrary(file, 3);
    host.retry();
    QVERIFY(waitUntil([&] { return host.state() == AppHost::Running; }, 30000));
    // services() is asked again after the retry and a new repository made from it; links above was
    // made on the database of the failed run.
    LinkRepositorySqlite mended(host.services()->database());
    QCOMPARE(await(mended.all()).size(), 3);
    AppHost::setInstance(nullptr);
}

void TstBootstrap::startupTaskKeepsSplashAtLeast600ms()
{
    StartupTask task(nullptr);
    bool warmed = false;
    // The warm-up takes about 50 ms, far less than the minimum, so the time measured is that of
    // the minimum and not of the work.
    task.addWarmUp([&]() -> QCoro::Task<> {
        QTimer t;
        t.setSingleShot(true);
        t.start(50);
        co_await t;
        warmed = true;
    });
    QElapsedTimer clock;
    // Started before the task, so the time measured cannot be shorter than the splash itself. The
    // limit of 595 leaves 5 ms for a timer that fires slightly early.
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
    // Shortens the minimum so the test need not sit through the default one. It still lets
    // finished come after start() has returned, where the spy's wait() can catch it.
    task.setMinimumDurationMs(100);
    bool backgroundStarted = false;
    task.addBackgroundStep([&]() -> QCoro::Task<> {
        backgroundStarted = true;
        // The co_return below is never reached, but it makes the lambda a coroutine. The exception
        // is therefore stored in the returned task, as from a real step, and does not leave the
        // call directly.
        throw std::runtime_error("purge failed");
        co_return;
    });
    task.addBackgroundStep([&]() -> QCoro::Task<> {
        // A sync that never ends must not hold the splash.
        QTimer t;
        t.setSingleShot(true);
        // 60 seconds against the 3 the test waits: if start-up waited for background steps,
        // finished would come too late.
        t.start(60000);
        co_await t;
    });
    // A warm-up, unlike a background step, is part of what the splash waits for, so its failure
    // has to count as done or the splash would never go.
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

void TstBootstrap::searchIndexWaitsForTheFirstFrame()
{
    QTemporaryDir dir;
    DataDirectory::setOverride(dir.path());
    // The index lives in a file of its own, so its first use can be seen as a file being opened.
    const QString indexFile = SearchIndex::pathFor(DataDirectory::databaseFilePath());
    {
        // A library with its search index built and in step.
        AppDatabase db([] { return DataDirectory::databaseFilePath(); });
        SettingsRepositorySqlite settings(db);
        await(settings.set(SettingsKeys::language, "en"));
        QVERIFY(await(db.read([](SqliteConnection &c) { return c.searchIndex() && c.searchIndex()->prepare(c); })));
    }
    QVERIFY(QFile::exists(indexFile));

    FileOpenLog &log = FileOpenLog::instance();
    // Installed after the library above was built and closed, and before the host opens it. The
    // "start" mark separates the host's openings from anything noted earlier.
    log.install();
    log.add(QStringLiteral("start"));
    AppHost host(nullptr);
    AppHost::setInstance(&host);
    QQmlApplicationEngine engine;
    auto *window = loadMainWindow(engine);
    QVERIFY(window);
    const auto framed = bootstrapShowingWindow(host, window, [&log] { log.add(QStringLiteral("first frame")); });
    QTRY_VERIFY_WITH_TIMEOUT(framed->load(), 20000);
    QCOMPARE(host.state(), AppHost::Running);
    SearchIndexPreparation &preparation = host.services()->searchIndexPreparation();
    // After the first frame the index is attached and checked.
    QTRY_VERIFY_WITH_TIMEOUT(log.snapshot().contains(indexFile), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!preparation.checking(), 20000);

    const QStringList events = log.snapshot();
    // A run in order gives "start", the library, "first frame", the index: positions 0, 1, 2 and 3
    // if nothing else is opened. Names must match whole, so a journal file beside the library is
    // not mistaken for it. A missing entry is -1 and fails one of the two checks below.
    const qsizetype started = events.lastIndexOf(QStringLiteral("start"));
    const qsizetype frame = events.indexOf(QStringLiteral("first frame"), started);
    const qsizetype library = events.indexOf(DataDirectory::databaseFilePath(), started);
    const qsizetype index = events.indexOf(indexFile, started);
    QVERIFY2(library > started && library < frame, qPrintable(events.join(u'\n')));
    QVERIFY2(index > frame, qPrintable(events.join(u'\n')));
    // And it was found in step: ready without being built again.
    auto &db = host.services()->database();
    QVERIFY(await(db.read([](SqliteConnection &c) { return c.searchIndex() && c.searchIndex()->isReady(c); })));
    QTRY_VERIFY_WITH_TIMEOUT(!host.startupTask()->running(), 20000);
    window->close();
    AppHost::setInstance(nullptr);
}

// A large library with its index built: before the first frame the window
// reads its settings and nothing else of the library (no count, no scan, no
// look at the search index), so the first frame costs the same whatever the
// library holds.
void TstBootstrap::onlyTheSettingsAreReadBeforeTheFirstFrame()
{
    QTemporaryDir dir;
    DataDirectory::setOverride(dir.path());
    {
        AppDatabase db([] { return DataDirectory::databaseFilePath(); });
        SettingsRepositorySqlite settings(db);
        await(settings.set(SettingsKeys::language, "en"));
        await(db.write(tables(DbTable::Links), [](SqliteConnection &c) {
            c.exec("INSERT INTO categories (id, name, created_at, updated_at) VALUES "
                   "('c1', 'Birds', '2024-01-01T00:00:00.000Z', '2024-01-01T00:00:00.000Z')");
            auto &st = c.prepare("INSERT INTO links (id, category_id, title, url, created_at, updated_at) "
                                 "VALUES (?1, 'c1', ?2, ?3, '2024-01-01T00:00:00.000Z', '2024-01-01T00:00:00.000Z')");
            for (int i = 0; i < 2000; ++i) {
                // SQLite refuses to bind to a statement that has been stepped and not reset, so
                // reset() comes first in each round. For i = 0 the id is "l0" and the title "Heron
                // 0".
                st.reset().bind(1, QStringLiteral("l%1").arg(i)).bind(2, QStringLiteral("Heron %1").arg(i));
                st.bind(3, QStringLiteral("https://heron.example/%1").arg(i));
                st.exec();
            }
        }));
        // Built after the rows are in, so the host finds a finished index and has no reason of its
        // own to write one.
        QVERIFY(await(db.read([](SqliteConnection &c) { return c.searchIndex() && c.searchIndex()->prepare(c); })));
    }

    StatementLog &log = StatementLog::instance();
    // From here each new connection is traced. The setup's own connections came earlier, so its
    // inserts are not logged unless the hook was already there, and the mark below covers that
    // case.
    StatementLog::install();
    log.add(QStringLiteral("start"));
    AppHost host(nullptr);
    AppHost::setInstance(&host);
    QQmlApplicationEngine engine;
    auto *window = loadMainWindow(engine);
    QVERIFY(window);
    const auto framed = bootstrapShowingWindow(host, window, [&log] { log.add(QStringLiteral("first frame")); });
    QTRY_VERIFY_WITH_TIMEOUT(framed->load(), 20000);
    // The check of the index has to end before the log is copied, or its statements could be
    // missing from the part after the frame.
    QTRY_VERIFY_WITH_TIMEOUT(!host.services()->searchIndexPreparation().checking(), 20000);

    const QStringList events = log.snapshot();
    const qsizetype started = events.lastIndexOf(QStringLiteral("start"));
    const qsizetype frame = events.indexOf(QStringLiteral("first frame"), started);
    // Also fails if the mark is absent, as frame is then -1. With start at 0 and the frame at 5,
    // mid(1, 4) below takes entries 1 to 4, without either mark.
    QVERIFY(frame > started);
    const QStringList before = events.mid(started + 1, frame - started - 1);
    // Opening the library sets up the connection and checks its schema
    // version; then the settings.
    QStringList others;
    int settingsReads = 0;
    for (const QString &sql : before) {
        if (sql.startsWith(QLatin1String("PRAGMA user_version")) || sql.startsWith(QLatin1String("PRAGMA temp_store")))
            continue;
        // Accepts the table name with and without quotes, so the test does not depend on how the
        // query is spelled.
        if (sql.contains(QLatin1String("FROM settings_entries")) || sql.contains(QLatin1String("FROM \"settings_entries\"")))
            ++settingsReads;
        else
            others << sql;
    }
    // On failure the whole list is printed, so the statement that came too early can be read in
    // its place.
    QVERIFY2(others.isEmpty(), qPrintable(before.join(u'\n')));
    // Exactly one: reading theme and language by separate statements would count 2 and fail.
    QCOMPARE(settingsReads, 1);
    // The index is looked at after it.
    QVERIFY2(events.mid(frame).join(u'\n').contains(QLatin1String("quillbox_search")), qPrintable(events.mid(frame).join(u'\n')));
    QTRY_VERIFY_WITH_TIMEOUT(!host.startupTask()->running(), 20000);
    window->close();
    AppHost::setInstance(nullptr);
}

int main(int argc, char **argv)
{
    // Windows and QML engines need the application object, so it is made before any test runs and
    // destroyed after the test object.
    QGuiApplication app(argc, argv);
    TstBootstrap t;
    // qExec answers the number of failed tests, which becomes the exit code: 0 means that all
    // passed.
    return QTest::qExec(&t, argc, argv);
}
#include "tst_bootstrap.moc"

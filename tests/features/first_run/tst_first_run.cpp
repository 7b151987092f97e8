// The first-run flag: loading, dismissing (state first, then the write, and
// the choice survives a restart), and the start-up warm-up that loads it.
#include "app/app_services.h"
#include "features/app_lock/application/app_lock_controller.h"
#include "features/first_run/application/first_run_controller.h"
#include "features/settings/data/settings_repository.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QSignalSpy>
#include <QtTest>

using TestAsync::await;

class TstFirstRun : public QObject {
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void dismissShowsAtOnceAndSurvivesRestart();
    void startupTaskWaitsForTheFlag();
};

void TstFirstRun::load_data()
{
    // The optional separates a key that was never written from one stored as "false". Both load as
    // not dismissed.
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<bool>("dismissed");
    QTest::newRow("nothing stored") << std::optional<QString>() << false;
    QTest::newRow("true") << std::optional<QString>("true") << true;
    // The comparison is exact: a value other than lower-case "true" does not count as dismissed.
    QTest::newRow("TRUE is not true") << std::optional<QString>("TRUE") << false;
    QTest::newRow("false") << std::optional<QString>("false") << false;
}

void TstFirstRun::load()
{
    QFETCH(std::optional<QString>, stored);
    QFETCH(bool, dismissed);
    TempLibrary lib;
    SettingsRepositorySqlite settings(*lib.db);
    if (stored)
        await(settings.set("first_run_dismissed", *stored));
    FirstRunController controller(settings);
    // Unknown counts as dismissed, so no welcome flashes while loading.
    QVERIFY(!controller.isKnown());
    QVERIFY(controller.isDismissed());
    await(controller.load());
    QVERIFY(controller.isKnown());
    QCOMPARE(controller.isDismissed(), dismissed);
}

void TstFirstRun::dismissShowsAtOnceAndSurvivesRestart()
{
    TempLibrary lib;
    {
        // The inner scope plays the first run of the program: repository and controller are gone
        // at its end while the database stays.
        SettingsRepositorySqlite settings(*lib.db);
        FirstRunController controller(settings);
        await(controller.load());
        QVERIFY(!controller.isDismissed());
        QSignalSpy spy(&controller, &FirstRunController::changed);
        // dismiss() has changed the state and emitted its signal by the time it returns its task.
        // The task is kept and awaited afterwards, so the two checks in between do not depend on
        // the write.
        auto pending = controller.dismiss();
        QCOMPARE(spy.count(), 1);
        QVERIFY(controller.isDismissed());
        await(std::move(pending));
        lib.db->drain();
    }
    // New objects over the same database carry nothing over in memory, so a dismissed state here
    // must have been read from the store.
    SettingsRepositorySqlite settings(*lib.db);
    FirstRunController restarted(settings);
    await(restarted.load());
    QVERIFY(restarted.isDismissed());
}

void TstFirstRun::startupTaskWaitsForTheFlag()
{
    TempLibrary lib;
    {
        SettingsRepositorySqlite settings(*lib.db);
        await(settings.set("first_run_dismissed", "true"));
        lib.db->drain();
    }
    const QString file = lib.path();
    AppServices services(std::make_unique<AppDatabase>([file] { return file; }), ThemeMode::System,
                         AppLanguage::None);
    // Without a minimum duration the end of the task depends on its work alone, so a flag that
    // loads late cannot be hidden by the waiting time.
    services.startupTask().setMinimumDurationMs(0);
    bool knownAtFinish = false;
    // The state is captured at the moment finished is emitted. Reading it after the wait would
    // also accept a flag that arrived too late.
    connect(&services.startupTask(), &StartupTask::finished, this,
            [&] { knownAtFinish = services.firstRun().isKnown() && services.firstRun().isDismissed(); });
    services.startupTask().start();
    QVERIFY(TestAsync::waitUntil([&] { return !services.startupTask().running(); }));
    QVERIFY(knownAtFinish);
    QVERIFY(services.appLock().isLoaded());
}

QTEST_GUILESS_MAIN(TstFirstRun)
#include "tst_first_run.moc"

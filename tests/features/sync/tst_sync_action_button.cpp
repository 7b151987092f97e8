// The home screen's sync button over its real QML and a real sync
// controller talking to the fake Google on 127.0.0.1: what it shows in each
// state (absent, signed out, ready, syncing, failed), what pressing it does,
// and that only the button that was pressed reports the outcome, and only
// while it still exists.
#include "core/context/engine_context.h"
#include "core/controls/app_messages.h"
#include "core/theme/theme.h"
#include "features/backup/application/backup_service.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/settings/data/settings_repository.h"
#include "features/settings/domain/settings_keys.h"
#include "features/sync/application/desktop_drive_auth.h"
#include "features/sync/application/drive_sync_service.h"
#include "features/sync/application/sync_controller.h"
#include "features/sync/domain/stored_drive_session.h"
#include "features/sync/presentation/sync_context.h"
#include "support/presentation_test_parts.h"
#include "support/async_test.h"
#include "support/fake_google_server.h"
#include "support/in_memory_secret_store.h"
#include "support/scripted_browser.h"
#include "support/temp_library.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

namespace {

// A sync controller over real parts (a library file, the desktop sign-in,
// the sync service) and the fake Google, and two sync buttons side by side
// in an engine that has just the sync context, as the home screen's bar and
// heading hold them.
struct Rig {
    // Declaration order matters: the repositories and the backup service hold on to the database
    // in library, so it is created first and destroyed last.
    TempLibrary library;
    LinkRepositorySqlite links{*library.db};
    CategoryRepositorySqlite categories{*library.db};
    SettingsRepositorySqlite settings{*library.db};
    BackupService backup{*library.db};
    FakeGoogleServer google;
    InMemorySecretStore secrets;
    ScriptedBrowser browser;
    // These three are pointers because they can be built only in the constructor body, once the
    // configuration is filled in and the secret store is seeded.
    std::unique_ptr<DesktopDriveAuth> auth;
    std::unique_ptr<DriveSyncService> sync;
    std::unique_ptr<SyncController> controller;
    QQmlEngine engine;
    std::unique_ptr<QObject> host;

    // An empty client id is what makes sync unavailable. A signed-in rig gets a session stored
    // under a refresh token the fake server itself handed out, so restoring it works.
    Rig(bool configured, bool signedIn)
    {
        GoogleConfig c;
        c.clientId = configured ? google.clientId : QString();
        c.clientSecret = google.clientSecret;
        c.authorizationUrl = google.authorizationUrl();
        c.tokenUrl = google.tokenUrl();
        c.revocationUrl = google.revocationUrl();
        c.driveBaseUrl = google.baseUrl();
        if (signedIn)
            secrets.value = StoredDriveSession{google.grantRefreshToken(), DesktopDriveAuth::requiredScopes()}.encode();
        // Built after the secret store is filled, because the controller restores the session
        // while it loads. Each of the three takes the ones before it by reference.
        auth = std::make_unique<DesktopDriveAuth>(c, secrets, browser);
        sync = std::make_unique<DriveSyncService>(*auth, c.driveBaseUrl, backup, *library.db, links, categories,
                                                  settings);
        controller = std::make_unique<SyncController>(*auth, *sync, settings);
        // qFatal ends the process. A QVERIFY would only return from the constructor, and the test
        // would carry on with a half-built rig.
        if (!TestAsync::waitUntil([this] { return controller->isLoaded(); }))
            qFatal("the sync controller did not load");

        engine.addImportPath(QStringLiteral("qrc:/"));
        // The context gets its controller before the buttons are created, so their first bindings
        // already see the loaded state.
        EngineContext::obtain<SyncContext>(&engine)->setController(controller.get());
        QQmlComponent component(&engine);
        // Compiled from a string; the URL names no existing resource and serves as the base for
        // relative names and in error messages.
        component.setData("import QtQuick\nimport Quillbox\nRow { width: 200; height: 40\n"
                          "  SyncActionButton { objectName: \"first\" }\n"
                          "  SyncActionButton { objectName: \"second\" } }",
                          QUrl(QStringLiteral("qrc:/tst_sync_action_button/Host.qml")));
        host.reset(component.create());
        if (!host)
            qFatal("%s", qPrintable(component.errorString()));
    }
    ~Rig()
    {
        // The buttons go while the controller is still in place, so none of their bindings sees it
        // turn null. The members follow in reverse order: the engine, then the controller and what
        // it uses.
        host.reset();
        // The controller goes before the engine's context forgets it.
        EngineContext::obtain<SyncContext>(&engine)->setController(nullptr);
    }
    QObject *button(const char *name = "first") const { return findNamed(host.get(), QString::fromLatin1(name)); }
    QObject *pressable(const char *name = "first") const
    {
        // Searched below one named button, because both buttons contain a part with this name.
        return findNamed(button(name), QStringLiteral("syncActionButton"));
    }
    QObject *spinner(const char *name = "first") const
    {
        return findNamed(button(name), QStringLiteral("syncActionBusy"));
    }
    // Emits the signal directly, without mouse events or a window. A failed QVERIFY leaves press()
    // only; the calling test is marked as failed but runs on.
    void press(const char *name = "first") const { QVERIFY(QMetaObject::invokeMethod(pressable(name), "clicked")); }
    // The lookups of the backup file on Drive: one per sync that ran.
    int finds() const
    {
        int n = 0;
        // The path must match exactly, so requests with a longer path, such as one for a single
        // file, are not counted.
        for (const auto &r : google.driveRequests)
            n += (r.method == "GET" && r.path == QLatin1String("/drive/v3/files")) ? 1 : 0;
        return n;
    }
    void waitIdle() const
    {
        // Waits up to ten seconds, then handles the events still queued, so bindings and messages
        // triggered by the end of the sync are up to date for the checks that follow.
        QVERIFY(TestAsync::waitUntil([this] { return !controller->isBusy(); }, 10000));
        QCoreApplication::processEvents();
    }
};

QString text(QObject *o, const char *property)
{
    return o->property(property).toString();
}

} // namespace

// Every test here builds its own Rig, so server, library and sign-in state start afresh, while the
// message and theme objects come from the shared m_parts.
class TstSyncActionButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsTheControllersState_data();
    void showsTheControllersState();
    void pressingSyncsAndReportsOnce_data();
    void pressingSyncsAndReportsOnce();
    void busyShowsASpinnerThatCannotBePressed();
    void aButtonGoneBeforeTheEndSaysNothing();

private:
    // Supplies the messages object the buttons report to and the theme whose error colour is
    // compared. Its own setup and cleanup are called from the slots of the same names, around each
    // test and data row.
    PresentationTestParts m_parts;
};

void TstSyncActionButton::initTestCase()
{
    m_parts.initTestCase();
}

void TstSyncActionButton::init()
{
    m_parts.init(this);
}

void TstSyncActionButton::cleanup()
{
    m_parts.cleanup();
}

// What the button shows before anything is pressed.
void TstSyncActionButton::showsTheControllersState_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("tooltip");
    // The empty icon and tooltip are not compared: the test returns after checking that the button
    // is hidden.
    QTest::newRow("sync not available here") << false << false << false << QString() << QString();
    QTest::newRow("signed out") << true << false << true << "cloud_queue" << "Connect Google Drive";
    QTest::newRow("signed in") << true << true << true << "sync" << "Sync now";
}

void TstSyncActionButton::showsTheControllersState()
{
    QFETCH(bool, configured);
    QFETCH(bool, signedIn);
    QFETCH(bool, shown);
    QFETCH(QString, icon);
    QFETCH(QString, tooltip);
    Rig rig(configured, signedIn);
    QObject *button = rig.button();
    QCOMPARE(button->property("visible").toBool(), shown);
    if (!shown)
        return;
    QObject *pressable = rig.pressable();
    // The pressable part and the spinner take turns; when idle, only the first is visible.
    QVERIFY(pressable->property("visible").toBool());
    QVERIFY(!rig.spinner()->property("visible").toBool());
    QCOMPARE(text(pressable, "iconName"), icon);
    QCOMPARE(text(pressable, "tooltip"), tooltip);
}

// Each press runs a manual sync; its outcome is said once, by the button
// pressed, in the outcome's tone; the button then shows the new state.
void TstSyncActionButton::pressingSyncsAndReportsOnce_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<int>("uploadStatus");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("tone");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<bool>("errorColour");
    // An upload status of 0 leaves the fake server's normal answer in place. The first row needs
    // none, as a press while signed out uploads nothing.
    QTest::newRow("signed out: asks to connect")
        << false << 0 << "Connect Google Drive" << "neutral" << "cloud_queue" << "Connect Google Drive" << false;
    QTest::newRow("signed in: backs up") << true << 0 << "Backed up to Google Drive" << "success" << "sync"
                                         << "Sync now" << false;
    // A failure is spoken in the neutral tone; the error colour appears on the icon alone.
    QTest::newRow("upload refused: failed") << true << 500 << "Sync failed. Please try again." << "neutral"
                                            << "sync_problem" << "Sync failed. Please try again." << true;
}

void TstSyncActionButton::pressingSyncsAndReportsOnce()
{
    QFETCH(bool, signedIn);
    QFETCH(int, uploadStatus);
    QFETCH(QString, message);
    QFETCH(QString, tone);
    QFETCH(QString, icon);
    QFETCH(QString, tooltip);
    QFETCH(bool, errorColour);
    Rig rig(true, signedIn);
    rig.google.uploadStatus = uploadStatus;
    // Messages are counted relative to this value, since m_parts outlives a single rig and the
    // counter need not start at zero.
    const int shownBefore = m_parts.messages->snackbarSerial();

    rig.press("first");
    rig.waitIdle();
    // First waits for at least one message, then lets queued events run, so that a second message
    // from the other button would push the count past the expected one.
    QVERIFY(TestAsync::waitUntil([&] { return m_parts.messages->snackbarSerial() > shownBefore; }, 5000));
    QCoreApplication::processEvents();
    // The other button shows the same state but says nothing.
    QCOMPARE(m_parts.messages->snackbarSerial(), shownBefore + 1);
    QCOMPARE(m_parts.messages->snackbarText(), message);
    QCOMPARE(m_parts.messages->snackbarTone(), tone);

    for (const char *name : {"first", "second"}) {
        QObject *pressable = rig.pressable(name);
        QCOMPARE(text(pressable, "iconName"), icon);
        QCOMPARE(text(pressable, "tooltip"), tooltip);
        const QColor colour = pressable->property("iconColor").value<QColor>();
        // Compares two booleans, so the rows that expect no error also fail if the icon does take
        // the error colour.
        QCOMPARE(colour == m_parts.theme->property("error").value<QColor>(), errorColour);
    }
    // A refused upload counts as well: the 500 row still expects one, which shows that the failure
    // is not retried.
    QCOMPARE(rig.google.uploads(), signedIn ? 1 : 0);
}

void TstSyncActionButton::busyShowsASpinnerThatCannotBePressed()
{
    Rig rig(true, true);
    // Keeps the file lookup waiting for 400 ms, long enough to inspect the buttons in the middle
    // of a sync.
    rig.google.listDelayMs = 400;
    const int shownBefore = m_parts.messages->snackbarSerial();
    rig.press("first");
    // The controller turns busy within the press itself, before any event is handled.
    QVERIFY(rig.controller->isBusy());
    QCoreApplication::processEvents();
    for (const char *name : {"first", "second"}) {
        QVERIFY(!rig.pressable(name)->property("visible").toBool());
        QObject *spinner = rig.spinner(name);
        QVERIFY(spinner->property("visible").toBool());
        QCOMPARE(rig.button(name)->property("tooltip").toString(), QStringLiteral("Syncing…"));
    }
    // Pressing while busy is not possible: nothing more starts.
    QVERIFY(QMetaObject::invokeMethod(rig.button("second"), "press"));
    rig.waitIdle();
    QVERIFY(TestAsync::waitUntil([&] { return m_parts.messages->snackbarSerial() > shownBefore; }, 5000));
    QCoreApplication::processEvents();
    QCOMPARE(m_parts.messages->snackbarSerial(), shownBefore + 1);
    QCOMPARE(m_parts.messages->snackbarText(), QStringLiteral("Backed up to Google Drive"));
    QCOMPARE(rig.finds(), 1);
    QVERIFY(rig.pressable("first")->property("visible").toBool());
}

void TstSyncActionButton::aButtonGoneBeforeTheEndSaysNothing()
{
    Rig rig(true, true);
    // The delay makes sure that the buttons are destroyed while the sync is still running.
    rig.google.listDelayMs = 300;
    const int shownBefore = m_parts.messages->snackbarSerial();
    rig.press("first");
    QVERIFY(rig.controller->isBusy());
    // Destroys both buttons. The reset in the rig's destructor then finds nothing left to do.
    rig.host.reset();
    rig.waitIdle();
    // There is no event to wait for when nothing should happen, so a late message gets 100 ms to
    // show up.
    QTest::qWait(100);
    QCOMPARE(m_parts.messages->snackbarSerial(), shownBefore);
    // The sync itself ran to its end.
    QCOMPARE(rig.controller->state().lastOutcome, std::optional<SyncOutcome>(SyncOutcome::pushed));
}

// Qt Quick items need a GUI application object, which the guiless variant would not create.
QTEST_MAIN(TstSyncActionButton)
#include "tst_sync_action_button.moc"

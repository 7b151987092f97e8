// The open and save dialogs through the desktop's file chooser portal: a
// fake portal on a private session bus answers the requests as a desktop
// does (a Request object, then its Response signal), and the window's own
// dialog is asked only when the portal cannot show one.
#include "core/platform/file_dialogs.h"
#include "core/platform/file_portal.h"
#include "support/async_test.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using TestAsync::await;
using TestAsync::waitUntil;

namespace {
// Plays both sides of the portal conversation in one process: the dialogs talk over the session
// bus connection, the fake chooser over a second, named one, so calls and signals cross a real
// bus. The bus and the chooser live for the whole run, while each test gets a fresh FilePortal and
// FileDialogs and claims the portal's service name anew. A test sets the chooser's answer first,
// then starts a dialog, and afterwards reads what the chooser recorded and what the dialog
// returned.
const QString fakeConnection = QStringLiteral("fake-portal");
}

// A FileChooser as the desktop serves it, on its own connection: each call
// answers its Request path at once and the Response signal a moment later.
class FakeFileChooser : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
public:
    // Read at the moment a call arrives, so a test sets it before it starts a dialog. 0 is the
    // code that carries a file, 1 ends as cancelled, and 2 sends the question on to the window.
    uint response = 0;
    QString chosenUri;
    // The last call as it arrived.
    QString method;
    QString title;
    QVariantMap options;
    // Lets a test prove that the portal was asked exactly once, or not at all.
    int calls = 0;

public slots:
    // The slot's name is the D-Bus method name, since the object is registered with all its slots
    // exported. The trailing QDBusMessage is not part of the bus signature: Qt fills it in, and it
    // tells who called.
    QDBusObjectPath OpenFile(const QString &, const QString &title, const QVariantMap &options,
                             const QDBusMessage &message)
    {
        return answer(QStringLiteral("OpenFile"), title, options, message);
    }
    QDBusObjectPath SaveFile(const QString &, const QString &title, const QVariantMap &options,
                             const QDBusMessage &message)
    {
        return answer(QStringLiteral("SaveFile"), title, options, message);
    }

private:
    QDBusObjectPath answer(const QString &name, const QString &t, const QVariantMap &o, const QDBusMessage &message)
    {
        ++calls;
        method = name;
        title = t;
        options = o;
        // The request path follows from the caller's unique bus name and its token, so the caller
        // can listen there before the answer comes. Sender ":1.5" loses the colon and becomes
        // "1_5"; with token "t" the path ends in "/request/1_5/t".
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, o.value(QStringLiteral("handle_token")).toString());
        // Copied now because the lambda runs later, when the test may already have changed the
        // fields for its next call.
        const uint code = response;
        const QString uri = chosenUri;
        // The zero timer fires on a later turn of the event loop, after the slot has returned its
        // path. Sending the signal right here would put it on the bus ahead of the method's reply.
        QTimer::singleShot(0, this, [path, code, uri] {
            QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                             QStringLiteral("Response"));
            QVariantMap results;
            if (code == 0)
                results.insert(QStringLiteral("uris"), QStringList{uri});
            signal << code << results;
            // Looks up the open connection by its name; it is the one that owns the portal's
            // service name, so the signal comes from the peer that was called.
            QDBusConnection(fakeConnection).send(signal);
        });
        return QDBusObjectPath(path);
    }
};

// The glob patterns of a filters option, a(sa(us)) on the bus.
static QStringList filterPatterns(const QVariant &filters)
{
    QStringList patterns;
    // The nested type has no registered C++ counterpart here, so it arrives still packed and must
    // be read strictly in order. One filter holding the pair (0, "*.json") gives the list
    // "*.json".
    const QDBusArgument arg = filters.value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        QString name;
        arg.beginStructure();
        // The name is not used, but it must be read to reach the pattern list behind it.
        arg >> name;
        arg.beginArray();
        while (!arg.atEnd()) {
            uint kind = 0;
            QString pattern;
            arg.beginStructure();
            arg >> kind >> pattern;
            arg.endStructure();
            patterns.append(pattern);
        }
        arg.endArray();
        arg.endStructure();
    }
    arg.endArray();
    return patterns;
}

class TstFilePortal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void answers_data();
    void answers();
    void withoutPortalTheWindowAsks();
    void chosenFolderIsWhereTheNextOneStarts();

private:
    bool startPortal();
    void stopPortal();

    QProcess m_bus;
    QTemporaryDir m_dir;
    FakeFileChooser m_chooser;
    FilePortal *m_portal = nullptr;
    FileDialogs *m_dialogs = nullptr;
};

void TstFilePortal::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A private session bus, so the test never meets the desktop's portal.
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    // The bus prints its address once it can be reached, so the first output doubles as the ready
    // signal. A machine without dbus-daemon skips the tests instead of failing them.
    if (!m_bus.waitForReadyRead(5000))
        QSKIP("dbus-daemon could not start a session bus here");
    const QByteArray address = m_bus.readLine().trimmed();
    // Must come before sessionBus() first connects, as the address is read from the environment at
    // that point.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    // A connection of its own gives the fake its own unique name, like a separate program on the
    // bus.
    QDBusConnection fake = QDBusConnection::connectToBus(QString::fromUtf8(address), fakeConnection);
    QVERIFY(fake.isConnected());
    // Registered once for all tests. What makes the portal appear and vanish is the service name
    // alone, in startPortal and stopPortal.
    QVERIFY(fake.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &m_chooser,
                                QDBusConnection::ExportAllSlots));
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void TstFilePortal::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(fakeConnection);
    m_bus.kill();
    m_bus.waitForFinished(2000);
}

bool TstFilePortal::startPortal()
{
    return QDBusConnection(fakeConnection).registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

// The result is ignored on purpose: withoutPortalTheWindowAsks gives the name up early, and
// cleanup then calls this a second time.
void TstFilePortal::stopPortal()
{
    QDBusConnection(fakeConnection).unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

void TstFilePortal::init()
{
    // The chooser outlives the single test, so the last test's record would otherwise be counted
    // in this one.
    m_chooser.calls = 0;
    m_chooser.options.clear();
    m_portal = new FilePortal(this);
    m_dialogs = new FileDialogs(this);
    m_dialogs->setPortal(m_portal);
    QVERIFY(startPortal());
}

void TstFilePortal::cleanup()
{
    stopPortal();
    // The dialogs were handed the portal, so they go first. Deleting by hand also takes both out
    // of their parent's child list, so they are not deleted again later.
    delete m_dialogs;
    delete m_portal;
}

void TstFilePortal::answers_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<uint>("response");
    // "chosen", "cancelled" or "window" (the portal failed: our dialog asks).
    QTest::addColumn<QString>("expected");
    QTest::newRow("open chosen") << false << 0u << "chosen";
    QTest::newRow("open cancelled") << false << 1u << "cancelled";
    QTest::newRow("open failed") << false << 2u << "window";
    QTest::newRow("save chosen") << true << 0u << "chosen";
    QTest::newRow("save cancelled") << true << 1u << "cancelled";
    QTest::newRow("save failed") << true << 2u << "window";
}

void TstFilePortal::answers()
{
    QFETCH(bool, save);
    QFETCH(uint, response);
    QFETCH(QString, expected);
    // The space in the name checks that the path survives its trip through a URI.
    const QString path = m_dir.filePath(QStringLiteral("library backup.json"));
    {
        // The inner block closes the file, so its bytes are written out before openFile reads
        // them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"version\": 1}");
    }
    m_chooser.response = response;
    m_chooser.chosenUri = QUrl::fromLocalFile(path).toString();
    QSignalSpy openAsked(m_dialogs, &FileDialogs::openRequested);
    QSignalSpy saveAsked(m_dialogs, &FileDialogs::saveRequested);

    std::optional<QString> chosen;
    bool done = false;
    // The lambda needs a name: its coroutine reaches the captured variables through the lambda
    // object, which must live until the coroutine ends.
    auto run = [&]() -> QCoro::Task<> {
        if (save) {
            auto t = m_dialogs->saveFile(QStringLiteral("Export data"), QStringLiteral("quillbox.json"),
                                         QStringLiteral("json"));
            chosen = co_await t;
        } else {
            // Opening yields the file's bytes and saving yields a path; both land in `chosen`, so
            // one check at the end serves both.
            auto t = m_dialogs->openFile(QStringLiteral("Import data"), {QStringLiteral("json")}, m_dir.path());
            const std::optional<QByteArray> bytes = co_await t;
            if (bytes)
                chosen = QString::fromUtf8(*bytes);
        }
        done = true;
    };
    auto task = run();
    // Stops at whichever comes first. In the failed rows the coroutine cannot finish by itself,
    // because it waits for the window's answer.
    QVERIFY(waitUntil([&] { return done || openAsked.size() + saveAsked.size() > 0; }));

    QCOMPARE(m_chooser.calls, 1);
    QCOMPARE(m_chooser.method, save ? QStringLiteral("SaveFile") : QStringLiteral("OpenFile"));
    QCOMPARE(m_chooser.title, save ? QStringLiteral("Export data") : QStringLiteral("Import data"));
    QCOMPARE(filterPatterns(m_chooser.options.value(QStringLiteral("filters"))), QStringList{"*.json"});
    if (save) {
        QCOMPARE(m_chooser.options.value(QStringLiteral("current_name")).toString(), QStringLiteral("quillbox.json"));
    } else {
        // The folder travels as bytes with a closing zero, since a path need not be valid text.
        // The zero is checked and then cut off before comparing.
        QByteArray folder = m_chooser.options.value(QStringLiteral("current_folder")).toByteArray();
        QVERIFY(folder.endsWith('\0'));
        folder.chop(1);
        QCOMPARE(QString::fromUtf8(folder), m_dir.path());
    }

    if (expected == QLatin1String("window")) {
        QVERIFY(!done);
        QCOMPARE((save ? saveAsked : openAsked).size(), 1);
        // The signal's first argument is the request's id, which answer() needs to find the
        // waiting dialog. An empty URL stands for a dialog closed without a choice.
        const int id = (save ? saveAsked : openAsked).first().first().toInt();
        m_dialogs->answer(id, QUrl());
        QVERIFY(waitUntil([&] { return done; }));
        QVERIFY(!chosen);
        return;
    }
    QVERIFY(waitUntil([&] { return done; }));
    // Checked only after the dialog is done, so a late question to the window would show up here
    // as well.
    QCOMPARE(openAsked.size() + saveAsked.size(), 0);
    if (expected == QLatin1String("cancelled")) {
        QVERIFY(!chosen);
    } else {
        QVERIFY(chosen);
        QCOMPARE(*chosen, save ? path : QStringLiteral("{\"version\": 1}"));
    }
}

void TstFilePortal::withoutPortalTheWindowAsks()
{
    // init has just claimed the name, so it has to be given up before the dialog starts.
    stopPortal();
    QSignalSpy openAsked(m_dialogs, &FileDialogs::openRequested);
    bool done = false;
    auto run = [&]() -> QCoro::Task<> {
        auto t = m_dialogs->openFile(QStringLiteral("Import data"), {QStringLiteral("json")});
        co_await t;
        done = true;
    };
    auto task = run();
    QVERIFY(waitUntil([&] { return openAsked.size() == 1; }));
    QCOMPARE(m_chooser.calls, 0);
    m_dialogs->answer(openAsked.first().first().toInt(), QUrl());
    QVERIFY(waitUntil([&] { return done; }));
}

void TstFilePortal::chosenFolderIsWhereTheNextOneStarts()
{
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("exports")));
    const QString folder = m_dir.filePath(QStringLiteral("exports"));
    QStringList kept;
    // The keeper receives the folder of the chosen file, not the file's path.
    m_dialogs->setFolderKeeper([&kept](const QString &f) { kept.append(f); });
    m_chooser.response = 0;
    m_chooser.chosenUri = QUrl::fromLocalFile(folder + QStringLiteral("/mine.json")).toString();
    auto first = m_dialogs->saveFile(QStringLiteral("Export data"), QStringLiteral("a.json"), QStringLiteral("json"));
    QCOMPARE(await(std::move(first)).value_or(QString()), folder + QStringLiteral("/mine.json"));
    QCOMPARE(kept, QStringList{folder});

    auto second = m_dialogs->saveFile(QStringLiteral("Export data"), QStringLiteral("b.json"), QStringLiteral("json"));
    await(std::move(second));
    // The chooser keeps only the latest call's options, so this is the folder the second dialog
    // asked to start in.
    QByteArray start = m_chooser.options.value(QStringLiteral("current_folder")).toByteArray();
    start.chop(1);
    QCOMPARE(QString::fromUtf8(start), folder);
    // The second save ended in the same folder, and an unchanged folder is not handed to the
    // keeper again.
    QCOMPARE(kept.size(), 1);
}

QTEST_MAIN(TstFilePortal)
#include "tst_file_portal.moc"

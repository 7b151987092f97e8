// The real quillbox program: a second start while the first runs hands over
// to the first and exits with 0.
#include "app/single_instance.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QSignalSpy>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TstSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void init();
    void secondStartExitsZeroWhileFirstRuns();
    void socketIsPrivateToTheUser();
    void staleSocketIsReplacedLiveOneIsNot();
    void strayMessagesAreDroppedAndTheInstanceKeepsAnswering_data();
    void strayMessagesAreDroppedAndTheInstanceKeepsAnswering();
    void linksReachTheRunningInstance_data();
    void linksReachTheRunningInstance();
};

void TstSingleInstance::init()
{
    // Set again before each test function and data row, which also undoes the key that
    // socketIsPrivateToTheUser() leaves behind. Programs started from here inherit it.
    qputenv("QUILLBOX_INSTANCE_KEY", QStringLiteral("unit-%1").arg(QCoreApplication::applicationPid()).toUtf8());
}

void TstSingleInstance::socketIsPrivateToTheUser()
{
    SingleInstance instance;
    QVERIFY(instance.listen());
    const QFileInfo socket(SingleInstance::serverName());
    QVERIFY2(socket.exists(), qPrintable(socket.filePath()));
    // In a folder only the user may enter, and the socket itself the user's.
    const QFileInfo folder(socket.absolutePath());
    QCOMPARE(folder.ownerId(), uint(::getuid()));
    // The mask keeps the group's and others' bits, and comparing with an empty set demands that
    // none of the six is on. For example, mode 0700 passes and 0750 does not.
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                     | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
    // Only the write bits matter for the socket, since on Linux connecting to it takes write
    // permission.
    QCOMPARE(socket.permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    // A key that is not a plain name never reaches the path.
    qputenv("QUILLBOX_INSTANCE_KEY", "../../tmp/evil");
    QVERIFY(!SingleInstance::serverName().contains(".."));
}

void TstSingleInstance::staleSocketIsReplacedLiveOneIsNot()
{
    const QString name = SingleInstance::serverName();
    // bind() below fails if the path exists, so a file from an earlier run is removed first.
    QFile::remove(name);
    // A socket file left by an instance that was killed: bound, then closed
    // without being removed, so nobody answers on it.
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Copies at most the size of sun_path and always ends it with a zero byte.
    qstrncpy(addr.sun_path, QFile::encodeName(name).constData(), sizeof addr.sun_path);
    QCOMPARE(::bind(s, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    ::close(s);
    // Closing the descriptor does not remove the file. That is what makes the socket stale: the
    // path is there, but connecting to it is refused.
    QVERIFY(QFile::exists(name));
    SingleInstance first;
    QVERIFY(first.listen()); // the dead socket was replaced

    SingleInstance second;
    QVERIFY(!second.listen()); // a live one is left alone...
    QLocalSocket probe;
    probe.connectToServer(name);
    // The kernel completes the connection from the listener's queue, so this blocking wait works
    // although the first instance shares this thread.
    QVERIFY(probe.waitForConnected(1000)); // ...and still answers
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    QVERIFY(second.notifyRunningInstance());
    // wait() counts only signals sent from now on, so the first instance has to handle the message
    // here, in the event loop, after the call above has returned.
    QVERIFY(activated.wait(2000));
}

void TstSingleInstance::strayMessagesAreDroppedAndTheInstanceKeepsAnswering_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("unknown line") << QByteArray("open /etc/passwd\n");
    // A whole line that is simply too long, while the next row has no line end at all. The
    // instance must give up on that one by size, since the end it waits for does not come.
    QTest::newRow("long line") << QByteArray(100000, 'a') + '\n';
    QTest::newRow("no line end") << QByteArray(100000, 'b');
    // Capture lines may be longer than others, but they too have a limit: 300000 bytes without an
    // end must still lead to a hang-up.
    QTest::newRow("capture line without end") << QByteArray("capture ") + QByteArray(300000, 'c');
    QTest::newRow("capture of a file address")
        << QByteArray("capture ") + QByteArray(R"({"url":"file:///etc/passwd"})").toBase64() + '\n';
    // The size is given because the text begins with a zero byte. "activate" stands in the same
    // line as the stray bytes, so it must not count as the command.
    QTest::newRow("binary") << (QByteArray("\0\xff\x01", 3) + "activate\n");
    QTest::newRow("open another scheme") << QByteArray("open javascript:alert(1)\n");
    QTest::newRow("open a file address") << QByteArray("open file:///etc/passwd\n");
    QTest::newRow("open a raw space") << QByteArray("open https://a.example/x y\n");
}

void TstSingleInstance::strayMessagesAreDroppedAndTheInstanceKeepsAnswering()
{
    QFETCH(QByteArray, message);
    SingleInstance instance;
    QVERIFY(instance.listen());
    QSignalSpy activated(&instance, &SingleInstance::activationRequested);
    QSignalSpy links(&instance, &SingleInstance::linkReceived);
    QLocalSocket stray;
    stray.connectToServer(SingleInstance::serverName());
    QVERIFY(stray.waitForConnected(1000));
    stray.write(message);
    stray.flush();
    // The instance hangs up on it and is not activated by it.
    QTRY_COMPARE_WITH_TIMEOUT(stray.state(), QLocalSocket::UnconnectedState, 3000);
    QCOMPARE(activated.count(), 0);
    QCOMPARE(links.count(), 0);
    // A proper message still works afterwards.
    SingleInstance other;
    QVERIFY(other.notifyRunningInstance());
    QVERIFY(activated.wait(2000));
}

void TstSingleInstance::secondStartExitsZeroWhileFirstRuns()
{
    const QString program = QStringLiteral(QUILLBOX_BIN_DIR "/src/host/quillbox");
    QVERIFY2(QFile::exists(program), qPrintable(program));
    QTemporaryDir data;
    // Both starts get the same environment and so the same key and socket. The data folder is a
    // temporary one, which keeps the test away from a real library, and "offscreen" lets the
    // program run without a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString key = QStringLiteral("test-%1").arg(QCoreApplication::applicationPid());
    env.insert("QUILLBOX_INSTANCE_KEY", key);
    env.insert("QUILLBOX_DATA_DIR", data.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, {});
    QVERIFY(first.waitForStarted());

    // Wait until the first instance listens.
    qputenv("QUILLBOX_INSTANCE_KEY", key.toUtf8());
    const QString name = SingleInstance::serverName();
    QElapsedTimer waited;
    waited.start();
    bool listening = false;
    while (!listening && waited.elapsed() < 20000) {
        // A new socket for each try, since a failed connection may leave the old one in an error
        // state. The whole wait is limited to 20 seconds.
        QLocalSocket probe;
        probe.connectToServer(name);
        listening = probe.waitForConnected(200);
        if (!listening)
            QTest::qWait(100);
    }
    QVERIFY(listening);
    // Rules out that something else answered the probe while the program itself had already ended.
    QCOMPARE(first.state(), QProcess::Running);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, {});
    // A blocking wait is fine here, because the instance that must answer is another process and
    // not this thread.
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();
    // Asks first and kills only after five seconds, so that no program outlives the test.
    if (!first.waitForFinished(5000)) {
        first.kill();
        first.waitForFinished(5000);
    }
}

// The real program started with arguments while an instance runs: web
// links (given as addresses or as link files) are handed over to it, other
// arguments are named on stderr and dropped, and the start exits with 0.
void TstSingleInstance::linksReachTheRunningInstance_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@file" stands for a link file the test writes
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("complains");
    QTest::newRow("an address") << QStringList{"https://example.com/a?q=1#top"}
                                << QStringList{"https://example.com/a?q=1#top"} << false;
    QTest::newRow("a non-ASCII address") << QStringList{"https://example.com/caf\u00e9"}
                                         << QStringList{"https://example.com/caf%C3%A9"} << false;
    QTest::newRow("a link file") << QStringList{"@file"} << QStringList{"https://example.org/from-file"} << false;
    // The argument is dropped with a complaint, but the start still activates the running window
    // and exits with 0.
    QTest::newRow("another scheme") << QStringList{"ftp://example.com/"} << QStringList{} << true;
    QTest::newRow("no argument") << QStringList{} << QStringList{} << false;
}

void TstSingleInstance::linksReachTheRunningInstance()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    QFETCH(bool, complains);
    const QString program = QStringLiteral(QUILLBOX_BIN_DIR "/src/host/quillbox");
    QVERIFY2(QFile::exists(program), qPrintable(program));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Example.url"));
    {
        // The block closes the file, and so writes it out, before the program is started to read
        // it.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[InternetShortcut]\r\nURL=https://example.org/from-file\r\n");
    }
    arguments.replaceInStrings(QStringLiteral("@file"), file);

    SingleInstance running;
    QVERIFY(running.listen());
    QSignalSpy activated(&running, &SingleInstance::activationRequested);
    QSignalSpy links(&running, &SingleInstance::linkReceived);

    // Takes over the key that init() set, so the program finds the instance listening in this
    // test.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLBOX_DATA_DIR", dir.filePath(QStringLiteral("library")));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, arguments);
    QVERIFY(second.waitForStarted());
    // The instance answers while the start waits for it to take the messages.
    QElapsedTimer waited;
    waited.start();
    while (second.state() != QProcess::NotRunning && waited.elapsed() < 20000)
        QTest::qWait(20);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // One activation per start, whether it brought a link, a refused argument or nothing.
    QTRY_COMPARE_WITH_TIMEOUT(activated.count(), 1, 3000);
    QStringList received;
    for (const QList<QVariant> &signal : std::as_const(links))
        received.append(signal.at(0).toString());
    // Compares the whole list, so an extra link fails the test just as an absent one does.
    QCOMPARE(received, expected);
    const QByteArray err = second.readAllStandardError();
    // Checked both ways: the word must be there for a dropped argument and must not be there in
    // the other rows.
    QCOMPARE(err.contains("ignored"), complains);
}

// The test itself opens no window; the program it starts brings its own GUI application.
QTEST_GUILESS_MAIN(TstSingleInstance)
#include "tst_single_instance.moc"

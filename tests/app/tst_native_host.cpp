// quillbox-native-host, the real program, between a browser's pipe (this
// test writes its stdin and reads its stdout) and a window's single-instance
// socket (a SingleInstance listening in this test): broken or foreign input
// gets a clear error answer and never reaches the window; a page does, and
// the window's answer goes back to the browser as it was given.
#include "app/single_instance.h"
#include "native_host/native_message.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

#include <unistd.h>

namespace {

// The prefix is the length's four bytes as they lie in memory, so in the machine's own byte order:
// 100 becomes 64 00 00 00 (hex) on a little-endian machine. The length is taken as given, not from
// a body, so a test can announce more bytes than it sends.
QByteArray lengthPrefix(quint32 length)
{
    char bytes[4];
    std::memcpy(bytes, &length, sizeof bytes);
    return QByteArray(bytes, sizeof bytes);
}

// A well-formed message. The length counts bytes, not characters, so non-ASCII text counts by its
// encoded size. An empty body gives four zero bytes and nothing after them.
QByteArray frame(const QByteArray &body)
{
    return lengthPrefix(quint32(body.size())) + body;
}

// Both macros must expand to string literals, because they are joined to the path when this is
// compiled.
QString hostProgram()
{
    return QStringLiteral(QUILLBOX_BIN_DIR "/src/host/quillbox-native-host" QUILLBOX_EXE_SUFFIX);
}

// The messages the host wrote, in order; fails the test on a broken frame.
QList<QJsonObject> framesOf(QByteArray out)
{
    QList<QJsonObject> frames;
    while (!out.isEmpty()) {
        // Fewer than four bytes cannot hold a prefix. The marker object is added after the frames
        // already read and has no "status", so it is the callers' comparison with "error" that
        // fails.
        if (out.size() < 4)
            return frames << QJsonObject{{"broken", true}};
        quint32 length = 0;
        std::memcpy(&length, out.constData(), 4);
        // The sum is done in qsizetype because in 32 bits a length near the maximum would wrap: 4
        // + 0xFFFFFFFF would be 3, and a cut-off frame would pass for a whole one.
        if (out.size() < 4 + qsizetype(length))
            return frames << QJsonObject{{"broken", true}};
        // A body that is not a JSON object becomes an empty object. It still counts as an answer,
        // but fails the callers' checks on its fields.
        frames << QJsonDocument::fromJson(out.mid(4, length)).object();
        // Drops prefix and body together so the next round starts at a prefix. For
        // {"status":"saved"} that is 4 + 18 bytes.
        out.remove(0, 4 + qsizetype(length));
    }
    return frames;
}

// Owns one host process for the length of a test. The constructor starts it and sends the input,
// finished() waits for it, and the destructor ends it if a failed check left the test early.
struct RunningHost {
    QProcess process;
    // With closeInput the host meets the end of its input right after the message. Tests that need
    // the host to wait for the window pass false and close the channel themselves once the answer
    // has come.
    explicit RunningHost(const QByteArray &input, bool closeInput = true)
    {
        process.start(hostProgram(), {QStringLiteral("chrome-extension://test/")});
        // The result is not checked here; a host that did not start shows up later as an answer
        // that is absent.
        process.waitForStarted(10000);
        process.write(input);
        // QProcess closes the channel only after the pending bytes are written, so the input is
        // not cut short.
        if (closeInput)
            process.closeWriteChannel();
    }
    ~RunningHost()
    {
        // Reached with a live process when a check returned early or finished() ran out of time.
        // The wait after kill() lets the process end before the QProcess is destroyed.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // Waits with the event loop running, so the window side answers.
    bool finished(int timeoutMs = 15000)
    {
        QElapsedTimer timer;
        timer.start();
        // The SingleInstance lives on this thread, so a blocking waitForFinished() would keep it
        // from reading the host's message while the host waits for its reply. qWait() handles
        // events in steps of 20 ms.
        while (process.state() != QProcess::NotRunning && timer.elapsed() < timeoutMs)
            QTest::qWait(20);
        // The state is read again because the loop ends for either of two reasons. Running out of
        // time gives false, and the caller's QVERIFY turns that into a failure.
        return process.state() == QProcess::NotRunning;
    }
};

} // namespace

class TstNativeHost : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so the key is in place before a window or
    // a host looks up the socket name.
    void init();
    void framesAreReadAcrossShortReads();
    void brokenInputIsAnsweredAndNeverReachesTheWindow_data();
    void brokenInputIsAnsweredAndNeverReachesTheWindow();
    void pageReachesTheWindowAndItsAnswerGoesBack_data();
    void pageReachesTheWindowAndItsAnswerGoesBack();
    void windowClosingWithoutAnswerIsAnError();
    void anotherUsersListenerGetsNothing();
    void forgedCaptureLinesAreRefusedByTheWindow_data();
    void forgedCaptureLinesAreRefusedByTheWindow();
};

void TstNativeHost::init()
{
    // The process id in the key keeps test programs that run at the same time on separate sockets.
    // The host inherits the variable, since RunningHost sets no environment of its own, and so
    // looks for the same socket as the test's window.
    qputenv("QUILLBOX_INSTANCE_KEY", QStringLiteral("nativehost-%1").arg(QCoreApplication::applicationPid()).toUtf8());
}

// Calls the frame reader directly, with no process and no window.
void TstNativeHost::framesAreReadAcrossShortReads()
{
    // A pipe may hand over one byte at a time; two messages back to back.
    const QByteArray input = frame("{\"a\":1}") + frame("") + frame("xyz");
    // The position is shared by the four readFrame() calls below. A reader that took one byte too
    // many would make the next message start in the wrong place.
    qsizetype at = 0;
    // Ignores how many bytes are asked for and hands over one at most; 0 means the end of the
    // input.
    const NativeMessage::ReadFunction oneByte = [&](char *into, qint64) -> qint64 {
        if (at >= input.size())
            return 0;
        *into = input.at(at++);
        return 1;
    };
    // std::get throws if the result holds anything but a message, so an error fails the test too.
    // This message takes 4 + 7 reads.
    QCOMPARE(std::get<QByteArray>(NativeMessage::readFrame(oneByte)), QByteArray("{\"a\":1}"));
    // A length of zero is a message with an empty body and must not be taken for the end of the
    // input.
    QCOMPARE(std::get<QByteArray>(NativeMessage::readFrame(oneByte)), QByteArray());
    QCOMPARE(std::get<QByteArray>(NativeMessage::readFrame(oneByte)), QByteArray("xyz"));
    // The input ends exactly between two messages, which is a plain end. An end inside a prefix or
    // a body is an error, as the truncated rows of the next test show.
    QVERIFY(std::holds_alternative<NativeMessage::EndOfInput>(NativeMessage::readFrame(oneByte)));
}

// Rows with broken framing expect exit code 1. Rows with a whole frame whose content is refused
// expect an error answer and exit code 0.
void TstNativeHost::brokenInputIsAnsweredAndNeverReachesTheWindow_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("exitCode");
    // A valid address shared by many rows, so that each of them is wrong in one respect only.
    const QByteArray url = "\"url\":\"https://example.org/a\"";
    // The size is given because the bytes contain a zero; without it the array would end after the
    // first byte.
    QTest::newRow("truncated length") << QByteArray("\x05\x00", 2) << "truncated-length" << 1;
    // Only two bytes follow the announced 1073741824, yet the expected error is the size and not a
    // truncated message, so the host must decide from the prefix alone.
    QTest::newRow("1 GiB length") << lengthPrefix(1u << 30) + QByteArray("{}") << "too-large" << 1;
    // 65537 bytes, one above the limit, and all of them are sent, so nothing but the size can be
    // the cause.
    QTest::newRow("just over 64 KiB") << lengthPrefix(64 * 1024 + 1) + QByteArray(64 * 1024 + 1, ' ') << "too-large" << 1;
    // Announces 100 bytes and sends 17, then the input closes.
    QTest::newRow("input ends inside the message")
        << lengthPrefix(100) + QByteArray("{\"action\":\"save\",") << "truncated-message" << 1;
    QTest::newRow("invalid UTF-8") << frame("{\"action\":\"save\"," + url + ",\"title\":\"\xff\xfe\"}") << "invalid-utf8"
                                   << 0;
    // C0 AF is a two-byte spelling of "/" (2F). UTF-8 allows only the shortest form, so a strict
    // decoder refuses it.
    QTest::newRow("overlong UTF-8") << frame("{\"action\":\"save\"," + url + ",\"title\":\"\xc0\xaf\"}")
                                    << "invalid-utf8" << 0;
    QTest::newRow("not JSON") << frame("save https://example.org/") << "not-json" << 0;
    // Valid JSON, but not an object, hence "bad-request" and not "not-json".
    QTest::newRow("an array") << frame("[\"save\"]") << "bad-request" << 0;
    QTest::newRow("title a number") << frame("{\"action\":\"save\"," + url + ",\"title\":5}") << "bad-request" << 0;
    QTest::newRow("url an object") << frame("{\"action\":\"save\",\"url\":{\"href\":\"https://e.org/\"}}")
                                   << "bad-request" << 0;
    // A field the host does not know makes it refuse the whole request; it is not skipped.
    QTest::newRow("unknown field") << frame("{\"action\":\"save\"," + url + ",\"open\":\"now\"}") << "bad-request"
                                   << 0;
    QTest::newRow("no action") << frame("{" + url + "}") << "bad-request" << 0;
    QTest::newRow("another action") << frame("{\"action\":\"delete\"," + url + "}") << "bad-request" << 0;
    QTest::newRow("no address") << frame("{\"action\":\"save\",\"title\":\"t\"}") << "bad-request" << 0;
    QTest::newRow("file address") << frame("{\"action\":\"save\",\"url\":\"file:///etc/passwd\"}") << "bad-request"
                                  << 0;
    QTest::newRow("javascript address") << frame("{\"action\":\"save\",\"url\":\"javascript:alert(1)\"}")
                                        << "bad-request" << 0;
    // The message stays far below 64 KiB, so the refusal comes from the title's own limit.
    QTest::newRow("title too long")
        << frame("{\"action\":\"save\"," + url + ",\"title\":\"" + QByteArray(3000, 'x') + "\"}") << "bad-request"
        << 0;
}

void TstNativeHost::brokenInputIsAnsweredAndNeverReachesTheWindow()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, error);
    QFETCH(int, exitCode);
    SingleInstance window;
    QVERIFY(window.listen());
    // The spies are attached before the host starts, so that an early signal is not missed.
    QSignalSpy captures(&window, &SingleInstance::captureReceived);
    QSignalSpy links(&window, &SingleInstance::linkReceived);

    RunningHost host(input);
    QVERIFY(host.finished());
    QCOMPARE(host.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.process.exitCode(), exitCode);
    const QList<QJsonObject> answers = framesOf(host.process.readAllStandardOutput());
    // Exactly one answer: the end of input that follows the message must not add a second.
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0].value("status").toString(), QStringLiteral("error"));
    QCOMPARE(answers[0].value("error").toString(), error);
    QVERIFY(!answers[0].value("message").toString().isEmpty());
    // Gives a message still on its way through the socket time to arrive. Without the wait, a
    // count of zero could merely mean "not yet".
    QTest::qWait(50);
    QCOMPARE(captures.count(), 0);
    QCOMPARE(links.count(), 0);
}

// The expected bytes have their keys in alphabetical order, as Qt writes JSON objects, and leave
// out a category or message that is empty.
void TstNativeHost::pageReachesTheWindowAndItsAnswerGoesBack_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("saved") << int(CaptureAnswer::Status::Saved) << "" << "" << QByteArray(R"({"status":"saved"})");
    QTest::newRow("cancelled") << int(CaptureAnswer::Status::Cancelled) << "" << ""
                               << QByteArray(R"({"status":"cancelled"})");
    // Non-ASCII text must come back as plain UTF-8, not as escapes, since the comparison is byte
    // for byte.
    QTest::newRow("duplicate") << int(CaptureAnswer::Status::Duplicate) << "قراءة / Reading" << ""
                               << QByteArray(R"({"category":"قراءة / Reading","status":"duplicate"})");
    QTest::newRow("error") << int(CaptureAnswer::Status::Error) << "" << "The library is busy"
                           << QByteArray(R"({"message":"The library is busy","status":"error"})");
}

void TstNativeHost::pageReachesTheWindowAndItsAnswerGoesBack()
{
    QFETCH(int, status);
    QFETCH(QString, category);
    QFETCH(QString, message);
    QFETCH(QByteArray, expected);
    SingleInstance window;
    QVERIFY(window.listen());
    QSignalSpy captures(&window, &SingleInstance::captureReceived);
    QSignalSpy activations(&window, &SingleInstance::activationRequested);

    // The stream stays open as with connectNative: the host waits for the window.
    RunningHost host(frame(R"({"action":"save","url":"https://example.org/path?q=1#frag",)"
                           R"("title":"  Ünïcode — عنوان  ","description":"selected\ntext"})"),
                     false);
    QTRY_COMPARE_WITH_TIMEOUT(captures.count(), 1, 15000);
    // The signal carries the capture first and then the number that answerCapture() needs to find
    // the request.
    const auto capture = captures.at(0).at(0).value<BrowserCapture>();
    QCOMPARE(capture.url, QStringLiteral("https://example.org/path?q=1#frag"));
    // The spaces around the title are stripped, those inside it stay.
    QCOMPARE(capture.title, QStringLiteral("Ünïcode — عنوان"));
    // In the raw string above, \n is a backslash and a letter, which the JSON parser turns into
    // the real line feed expected here.
    QCOMPARE(capture.description, QStringLiteral("selected\ntext"));
    QTRY_COMPARE_WITH_TIMEOUT(activations.count(), 1, 5000);
    // The host must have written nothing yet, because the window has not answered.
    QCOMPARE(host.process.bytesAvailable(), 0);

    window.answerCapture(captures.at(0).at(1).value<quint64>(),
                         CaptureAnswer{CaptureAnswer::Status(status), category, message});
    // Four bytes mean that at least the prefix has arrived. The rest is read after the host has
    // ended, when its output is complete.
    QTRY_VERIFY_WITH_TIMEOUT(host.process.bytesAvailable() >= 4, 10000);
    // Closing the input lets the host finish. It comes after the answer so that the end of input
    // cannot get ahead of it.
    host.process.closeWriteChannel();
    QVERIFY(host.finished());
    QCOMPARE(host.process.exitCode(), 0);
    const QByteArray out = host.process.readAllStandardOutput();
    QCOMPARE(out, frame(expected));
}

void TstNativeHost::windowClosingWithoutAnswerIsAnError()
{
    // Held by pointer so that the window can be destroyed in the middle of the test.
    auto window = std::make_unique<SingleInstance>();
    QVERIFY(window->listen());
    QSignalSpy captures(window.get(), &SingleInstance::captureReceived);
    RunningHost host(frame(R"({"action":"save","url":"https://example.org/"})"), false);
    // The page must have reached the window before it goes away; otherwise the test would show a
    // window that was not found instead of one that closed without answering.
    QTRY_COMPARE_WITH_TIMEOUT(captures.count(), 1, 15000);
    window.reset();
    QTRY_VERIFY_WITH_TIMEOUT(host.process.bytesAvailable() >= 4, 10000);
    host.process.closeWriteChannel();
    QVERIFY(host.finished());
    const QList<QJsonObject> answers = framesOf(host.process.readAllStandardOutput());
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0].value("status").toString(), QStringLiteral("error"));
    QCOMPARE(answers[0].value("error").toString(), QStringLiteral("window-closed"));
    QVERIFY(!answers[0].value("message").toString().isEmpty());
}

void TstNativeHost::anotherUsersListenerGetsNothing()
{
    // A program of another account listening where the window is looked
    // for (here: bound by root, then listening as "nobody", which is whom
    // the kernel reports) is never handed the page.
    if (::getuid() != 0)
        QSKIP("running a listener as another user needs root");
    // bind() fails on a path that already exists, so a leftover socket file has to go first.
    QFile::remove(SingleInstance::serverName());
    QProcess listener;
    // The group is changed before the user, because after giving up root the process could no
    // longer change its group. The script takes one connection, reads until the other side closes
    // and prints how many bytes it got.
    listener.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-c"),
                    QStringLiteral("import os, socket, sys\n"
                                   "s = socket.socket(socket.AF_UNIX)\n"
                                   "s.bind(sys.argv[1])\n"
                                   "os.setgid(65534); os.setuid(65534)\n"
                                   "s.listen()\n"
                                   "print('ready', flush=True)\n"
                                   "c, _ = s.accept()\n"
                                   "data = b''\n"
                                   "while True:\n"
                                   "    more = c.recv(65536)\n"
                                   "    if not more: break\n"
                                   "    data += more\n"
                                   "print('got', len(data), flush=True)\n"),
                    SingleInstance::serverName()});
    QVERIFY(listener.waitForStarted(5000));
    // "ready" is printed after listen(), so the host cannot come too early. If it does not appear,
    // the script's error output becomes the failure message.
    QVERIFY2(listener.waitForReadyRead(10000) && listener.readAllStandardOutput().contains("ready"),
             listener.readAllStandardError().constData());

    RunningHost host(frame(R"({"action":"save","url":"https://example.org/secret"})"));
    QVERIFY(host.finished());
    const QList<QJsonObject> answers = framesOf(host.process.readAllStandardOutput());
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0].value("status").toString(), QStringLiteral("error"));
    QCOMPARE(answers[0].value("error").toString(), QStringLiteral("foreign-peer"));
    QTRY_COMPARE_WITH_TIMEOUT(listener.state(), QProcess::NotRunning, 10000);
    // The script got as far as accepting the connection, so zero bytes means that the host did
    // connect and then closed without sending the page.
    QCOMPARE(listener.readAllStandardOutput().trimmed(), QByteArray("got 0"));
    QFile::remove(SingleInstance::serverName());
}

// Each row is the JSON inside a capture line; the test encodes it before sending.
void TstNativeHost::forgedCaptureLinesAreRefusedByTheWindow_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("file address") << QByteArray(R"({"url":"file:///etc/passwd"})");
    QTest::newRow("extra key") << QByteArray(R"({"url":"https://e.org/","run":"x"})");
    QTest::newRow("title not a string") << QByteArray(R"({"url":"https://e.org/","title":[1]})");
    QTest::newRow("no address") << QByteArray(R"({"title":"t"})");
    // Braces and the exclamation mark are outside the base64 alphabet, so the test sends this row
    // as it stands.
    QTest::newRow("not base64") << QByteArray("{!}");
}

void TstNativeHost::forgedCaptureLinesAreRefusedByTheWindow()
{
    // Another program of the user's writing to the socket itself gets no
    // further than the host's own checks allow.
    QFETCH(QByteArray, json);
    SingleInstance window;
    QVERIFY(window.listen());
    QSignalSpy captures(&window, &SingleInstance::captureReceived);
    QLocalSocket peer;
    peer.connectToServer(SingleInstance::serverName());
    QVERIFY(peer.waitForConnected(5000));
    const QByteArray encoded = json == "{!}" ? json
                                             : json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    peer.write("capture " + encoded + "\n");
    peer.flush();
    // The window refuses by hanging up. Waiting for that makes the zero count below final.
    QTRY_COMPARE_WITH_TIMEOUT(peer.state(), QLocalSocket::UnconnectedState, 5000);
    QCOMPARE(captures.count(), 0);
    // The same line done right is taken.
    QLocalSocket good;
    good.connectToServer(SingleInstance::serverName());
    QVERIFY(good.waitForConnected(5000));
    // The control case, built by the program's own line builder: it shows that the refusal above
    // came from the line's content and not from a window that had stopped listening.
    good.write(BrowserCaptureLine::lineFor(BrowserCapture{QStringLiteral("https://e.org/")}));
    good.flush();
    QTRY_COMPARE_WITH_TIMEOUT(captures.count(), 1, 5000);
}

// No GUI is needed: a QCoreApplication is enough for the sockets, the processes and the event
// loop.
QTEST_GUILESS_MAIN(TstNativeHost)
#include "tst_native_host.moc"

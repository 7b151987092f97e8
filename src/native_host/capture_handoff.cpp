#include "native_host/capture_handoff.h"

#include "core/platform/instance_guard.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>

namespace CaptureHandoff {

namespace {

CaptureAnswer errorAnswer(const char *code, const char *message)
{
    return CaptureAnswer{CaptureAnswer::Status::Error, {}, QString::fromLatin1(message), QString::fromLatin1(code)};
}

bool connectTo(QLocalSocket &socket, const QString &name, int timeoutMs)
{
    socket.connectToServer(name);
    if (socket.waitForConnected(timeoutMs))
        return true;
    socket.abort();
    return false;
}

} // namespace

CaptureAnswer deliver(const BrowserCapture &capture, const Options &options)
{
    const QByteArray line = BrowserCaptureLine::lineFor(capture);
    if (line.isEmpty())
        return errorAnswer("bad-request", "The page cannot be saved: its address is not a web address.");

    QLocalSocket socket;
    if (!connectTo(socket, options.serverName, 500)) {
        // No window: start one, which listens once it runs, and wait for it.
        // Its stdin and stdout must not be ours: they are the browser's
        // message stream.
        QProcess window;
        window.setProgram(options.windowProgram);
        window.setStandardInputFile(QProcess::nullDevice());
        window.setStandardOutputFile(QProcess::nullDevice());
        if (!window.startDetached())
            return errorAnswer("no-window", "Quillbox could not be started.");
        QDeadlineTimer deadline(options.startTimeoutMs);
        while (!connectTo(socket, options.serverName, 200)) {
            if (deadline.hasExpired())
                return errorAnswer("no-window", "Quillbox did not start in time.");
            QThread::msleep(25);
        }
    }
    // The capture goes only to a window of this user, as the window itself
    // only listens to this user's processes.
    if (!InstanceGuard::serverIsSameUser(socket.socketDescriptor()))
        return errorAnswer("foreign-peer", "Another user's program answered in place of Quillbox.");

    InstanceGuard::allowPeerToComeForward(socket.socketDescriptor());
    socket.write(line);
    socket.write("activate\n");
    if (!socket.waitForBytesWritten(5000) && socket.bytesToWrite() > 0)
        return errorAnswer("window-closed", "Quillbox did not take the page.");

    socket.setReadBufferSize(BrowserCaptureLine::kMaxLine + 1);
    for (;;) {
        if (socket.canReadLine()) {
            const auto answer = BrowserCaptureLine::answerOfLine(socket.readLine(BrowserCaptureLine::kMaxLine + 1));
            if (!answer)
                return errorAnswer("bad-answer", "Quillbox answered with something it should not.");
            return *answer;
        }
        if (socket.bytesAvailable() > BrowserCaptureLine::kMaxLine)
            return errorAnswer("bad-answer", "Quillbox answered with something it should not.");
        // The user may take their time in the capture screen.
        if (!socket.waitForReadyRead(-1) && socket.state() != QLocalSocket::ConnectedState && !socket.canReadLine())
            return errorAnswer("window-closed", "Quillbox closed before the page was saved.");
    }
}

} // namespace CaptureHandoff

// quillbox-native-host: the browser extension's way into Quillbox. The
// browser starts it and speaks native messaging on stdin/stdout; each request
// to save a page is handed to the Quillbox window (started when none runs)
// and the user's answer goes back to the extension.
#include "app/instance_name.h"
#include "native_host/capture_handoff.h"
#include "native_host/native_message.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

void writeFrame(const QByteArray &frame)
{
    std::fwrite(frame.constData(), 1, size_t(frame.size()), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // The length prefix is binary: no translation of line ends.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // The browser passes the caller's origin (and on Windows its window);
    // the host manifest already limits who may start this program.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillbox"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillbox"));

    CaptureHandoff::Options options;
    options.serverName = instanceServerName();
    options.windowProgram =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quillbox" QUILLBOX_EXE_SUFFIX));

    const NativeMessage::ReadFunction readStdin = [](char *into, qint64 size) -> qint64 {
        return qint64(std::fread(into, 1, size_t(size), stdin));
    };
    for (;;) {
        auto frame = NativeMessage::readFrame(readStdin);
        if (std::holds_alternative<NativeMessage::EndOfInput>(frame))
            return 0;
        if (const auto *fault = std::get_if<NativeMessage::Fault>(&frame)) {
            writeFrame(NativeMessage::frameFor(*fault));
            return 1;
        }
        const auto request = NativeMessage::parseRequest(std::get<QByteArray>(frame));
        if (const auto *fault = std::get_if<NativeMessage::Fault>(&request)) {
            writeFrame(NativeMessage::frameFor(*fault));
            continue;
        }
        writeFrame(NativeMessage::frameFor(CaptureHandoff::deliver(std::get<BrowserCapture>(request), options)));
    }
}

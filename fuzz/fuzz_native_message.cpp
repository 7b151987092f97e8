// Feeds arbitrary bytes to quillbox-native-host's reader, as a browser (or
// anything that starts the host) could write them on its stdin: frames are
// read until the input ends or a fault stops the stream, each body is parsed
// as a request, and every accepted capture must survive the trip to the
// window's socket line and back unchanged. Answers are written for every
// outcome and must stay within what the browsers accept.
#include "native_host/native_message.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::size_t at = 0;
    const NativeMessage::ReadFunction read = [&](char *into, qint64 want) -> qint64 {
        // Short reads, as from a pipe: at most 7 bytes at a time.
        const std::size_t n = std::min<std::size_t>({std::size_t(want), size - at, 7});
        std::memcpy(into, data + at, n);
        at += n;
        return qint64(n);
    };
    auto checkFrame = [](const QByteArray &frame) {
        quint32 length = 0;
        std::memcpy(&length, frame.constData(), 4);
        if (length > NativeMessage::kMaxOutgoing || qsizetype(length) + 4 != frame.size())
            std::abort();
    };
    for (int frames = 0; frames < 64; ++frames) {
        auto frame = NativeMessage::readFrame(read);
        if (std::holds_alternative<NativeMessage::EndOfInput>(frame))
            break;
        if (const auto *fault = std::get_if<NativeMessage::Fault>(&frame)) {
            if (!fault->fatal)
                std::abort();
            checkFrame(NativeMessage::frameFor(*fault));
            break;
        }
        const QByteArray &body = std::get<QByteArray>(frame);
        if (body.size() > qsizetype(NativeMessage::kMaxIncoming))
            std::abort();
        const auto request = NativeMessage::parseRequest(body);
        if (const auto *fault = std::get_if<NativeMessage::Fault>(&request)) {
            checkFrame(NativeMessage::frameFor(*fault));
            continue;
        }
        const BrowserCapture &capture = std::get<BrowserCapture>(request);
        const QByteArray line = BrowserCaptureLine::lineFor(capture);
        if (line.isEmpty() || line.size() > BrowserCaptureLine::kMaxLine)
            std::abort();
        if (BrowserCaptureLine::captureOfLine(line) != capture)
            std::abort();
        const CaptureAnswer answer{CaptureAnswer::Status::Duplicate, capture.title};
        checkFrame(NativeMessage::frameFor(answer));
        if (BrowserCaptureLine::answerOfLine(BrowserCaptureLine::lineFor(answer)) != answer)
            std::abort();
    }
    return 0;
}

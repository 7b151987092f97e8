#pragma once

#include "features/capture/domain/browser_capture.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

// The browsers' native-messaging protocol as quillbox-native-host speaks it:
// every message is a 4-byte length in the machine's byte order followed by
// that many bytes of UTF-8 JSON, on stdin from the browser and on stdout back.
namespace NativeMessage {

// A request is one small object; anything bigger is not from our extension.
inline constexpr quint32 kMaxIncoming = 64 * 1024;
// The browsers drop a message to the extension above 1 MiB.
inline constexpr quint32 kMaxOutgoing = 1024 * 1024;

// Why a message was refused. The codes are what the extension reads.
struct Fault {
    QString code;    // "truncated-length", "too-large", "truncated-message", "invalid-utf8", "not-json", "bad-request"
    QString message; // in English, for the extension's log
    // After a fault in the framing the stream cannot be read on: the host ends.
    bool fatal = false;
};

// The browser closed the stream between two messages.
struct EndOfInput {};

// Reads up to `size` bytes into `into`; returns how many were read, 0 at the
// end of the input, -1 on an error.
using ReadFunction = std::function<qint64(char *into, qint64 size)>;

// The body of the next message, or why there is none.
std::variant<QByteArray, Fault, EndOfInput> readFrame(const ReadFunction &read);

// The capture a message body asks for: {"action":"save","url":…,"title":…,
// "description":…}, url required, the other texts optional; an unknown key,
// a value of another type or an address that is not http(s) is refused.
std::variant<BrowserCapture, Fault> parseRequest(const QByteArray &body);

// The length-prefixed message for an answer from the window, or for a fault.
QByteArray frameFor(const CaptureAnswer &answer);
QByteArray frameFor(const Fault &fault);

} // namespace NativeMessage

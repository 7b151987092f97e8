#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A page handed over by the browser extension (through quillbox-native-host)
// and the window's answer to it. Both cross the single-instance channel as
// one line each: a keyword, a space, the JSON object in base64url, a line end.
struct BrowserCapture {
    QString url;         // http or https with a host
    QString title;       // as the browser shows it; may be empty
    QString description; // the page's selected text; may be empty

    friend bool operator==(const BrowserCapture &, const BrowserCapture &) = default;
};

struct CaptureAnswer {
    enum class Status { Saved, Cancelled, Duplicate, Error };
    Status status = Status::Cancelled;
    // Duplicate: the category that already holds the address.
    QString category;
    // Error: what went wrong, for the person at the browser.
    QString message;
    // Error raised by the native host itself (the window never answered):
    // a fixed code the extension shows in the browser's language. Not part
    // of the socket line.
    QString code;

    friend bool operator==(const CaptureAnswer &, const CaptureAnswer &) = default;
};

namespace BrowserCaptureLine {

inline constexpr char capturePrefix[] = "capture ";
inline constexpr char answerPrefix[] = "answer ";

// The texts a capture may hold, in UTF-16 code units: far above any real
// address or tab title, and small enough that a line stays short.
inline constexpr qsizetype kMaxUrl = 8192;
inline constexpr qsizetype kMaxTitle = 2048;
inline constexpr qsizetype kMaxDescription = 16384;
inline constexpr qsizetype kMaxMessage = 1024;

// True for an address the window may open the capture screen for.
bool isWebAddress(const QString &url);

// The line carrying `capture`; empty when the capture breaks the rules
// above (not a web address, a text too long).
QByteArray lineFor(const BrowserCapture &capture);
// The capture a line carries, checked as strictly as lineFor() writes it.
std::optional<BrowserCapture> captureOfLine(const QByteArray &line);

QByteArray lineFor(const CaptureAnswer &answer);
std::optional<CaptureAnswer> answerOfLine(const QByteArray &line);

QString statusName(CaptureAnswer::Status status);
std::optional<CaptureAnswer::Status> statusOfName(const QString &name);

// The longest line either kind can be: JSON spends at most 6 bytes on a
// UTF-16 unit (\u escapes), base64 4 on every 3.
inline constexpr qsizetype kMaxLine = 8 * (kMaxUrl + kMaxTitle + kMaxDescription + kMaxMessage) + 1024;

} // namespace BrowserCaptureLine

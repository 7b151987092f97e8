#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The "open" line of the single-instance channel: "open ", a web address
// percent-encoded into printable ASCII, and a line end.
namespace InstanceMessage {

inline constexpr char openPrefix[] = "open ";

// The line that hands `link` over; empty when the address is not a web
// address or would not fit in `maxLine` bytes.
QByteArray openLineFor(const QString &link, qsizetype maxLine);

// The web link an "open" line carries, when it is one: http or https with a
// host and nothing else, so a peer cannot make the window open a file or run
// a scheme handler.
std::optional<QString> linkOfOpenLine(const QByteArray &line);

} // namespace InstanceMessage

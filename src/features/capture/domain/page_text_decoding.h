#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A fetched page's text decoded by the charset of its Content-Type: UTF-8,
// ISO-8859-1 and US-ASCII strictly, any other or none as ISO-8859-1.
// Nothing when the bytes are not valid in the named charset. A body cut
// short (`truncated`) may end inside a UTF-8 sequence; that tail is dropped.
std::optional<QString> decodePageText(const QByteArray &body, const QByteArray &contentType, bool truncated);

#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The text form a captured address is kept in: the URI as written by
// RFC 3986 (non-ASCII characters percent-encoded).
QString uriText(const QUrl &uri);

// The one address in a text shared with the application (clipboard, drops):
// the whole text when it holds no whitespace, else the first lower-case
// http(s) address in it, without trailing punctuation.
std::optional<QUrl> uriFromSharedText(const QString &text);

// The value of the first "URL=" line (any letter case) of an Internet
// Shortcut file's text; section headers are not read.
std::optional<QString> parseInternetShortcutUrl(const QString &content);

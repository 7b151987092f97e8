#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The address a link text opens: the text itself when it parses with a scheme
// and a host, else the text behind "https://"; nothing for blank texts.
std::optional<QUrl> toLaunchUri(const QString &text);

// The host of toLaunchUri(text), or the trimmed text when it has none.
QString linkHost(const QString &text);

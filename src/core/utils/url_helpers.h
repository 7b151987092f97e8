#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// Helpers for a stored address: what to open or fetch, and the host to show.

// The address as a URI to open, or none. The trimmed text is taken as it is
// when it parses with a scheme and a non-empty host; otherwise it is tried
// again with "https://" in front, so "example.com/page" opens over https.
std::optional<QUrl> toLaunchUri(const QString &text);

// True for the schemes that every browser or mail program handles (http,
// https, mailto, ftp; scheme names are case-insensitive). Any other scheme
// hands the address to whatever program claims it, so the user confirms
// such an address before it is opened.
bool opensWithoutConfirmation(const QUrl &uri);

// The host of toLaunchUri(text) when it has one, else the trimmed text.
QString linkHost(const QString &text);

// linkHost(text) without a leading "www." when the rest still holds a "."
// ("www.example.com" shows as "example.com", "www.localhost" stays).
QString linkDisplayHost(const QString &text);

// A host as people read it: each IDNA label ("xn--...") in its Unicode form,
// so "xn--mgbh0fb.xn--kgbechtv" shows as "مثال.إختبار". A label that would
// mix letters of two scripts (a look-alike such as Cyrillic "а" inside a
// Latin name) stays in its "xn--" form, as browsers show it, so a forged
// host cannot pass for a familiar one. Plain hosts come back unchanged.
QString unicodeHost(const QString &host);

// linkDisplayHost(text) with its IDNA labels shown in Unicode.
QString linkUnicodeDisplayHost(const QString &text);

// The address as typed, with only its host shown in Unicode where it is an
// IDNA host; the stored text itself is never rewritten.
QString displayUrl(const QString &text);

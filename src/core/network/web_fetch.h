#pragma once

#include <QByteArray>
#include <QUrl>
#include <chrono>

// The limits every request the application makes on its own to a saved
// address keeps to (the page look-up of a new link, the dead-link check),
// and the redirect rules they share.
namespace WebFetch {

// The limit of one exchange, every redirect and the body included.
inline constexpr std::chrono::milliseconds defaultTimeout{8000};
// Redirects followed before the address counts as unreachable.
inline constexpr int maxRedirects = 5;

// An http or https address with a host.
bool isWebAddress(const QUrl &url);

// 301, 302, 303, 307 and 308.
bool isRedirect(int status);
// The redirects that say the address itself has changed for good.
bool isPermanentRedirect(int status);

// Whether a redirect from one address to another is followed: only to web
// addresses with a host, and never from https down to http.
bool mayFollowRedirect(const QUrl &from, const QUrl &to);

// Where a redirect's Location header points, resolved against the address
// that answered it.
QUrl redirectTarget(const QUrl &from, const QByteArray &location);

} // namespace WebFetch

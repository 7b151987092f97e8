#pragma once

#include <QStringView>
#include <optional>

// The components of a URI reference as RFC 3986 splits it (section 3 and
// appendix B), checked against the grammar where the split depends on it: the
// scheme's characters, the colon rule of a relative reference's first path
// segment, the port's digits and the form of an IP literal. Characters that
// the grammar does not allow inside a component are tolerated here; the users
// of a parsed reference encode them as they need.
//
// The components are views into the parsed text, which must outlive them.
struct UriReference {
    QStringView scheme;          // empty when the reference has none
    bool hasAuthority = false;   // "//" present
    bool hasUserInfo = false;
    QStringView userInfo;
    QStringView host;            // an IP literal keeps its brackets
    bool hasPort = false;        // a ":" after the host, possibly with no digits
    QStringView port;
    QStringView path;
    bool hasQuery = false;
    QStringView query;
    bool hasFragment = false;
    QStringView fragment;

    bool hasScheme() const { return !scheme.isEmpty(); }
    bool isIpLiteral() const { return host.startsWith(u'['); }

    // None when the text is not a URI reference.
    static std::optional<UriReference> parse(QStringView text);

    static bool isValidScheme(QStringView scheme);
    static bool isValidIpLiteral(QStringView bracketed);
};

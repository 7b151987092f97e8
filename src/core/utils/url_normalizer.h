#pragma once

#include <QString>

// Turns an address into the key that decides whether two addresses are the
// same link. A text with a host is normalised as RFC 3986 section 6.2.2 says
// (case, percent-encoding, dot segments, default port), then loses the parts
// that never tell two pages apart for a person: one leading "www.", one
// trailing "/", the user information and the fragment. A text without a host
// (no scheme, or a scheme without authority such as mailto) is compared whole,
// in lower case.
class UrlNormalizer {
public:
    static QString normalize(const QString &url);
};

#pragma once

#include "core/utils/instant.h"

#include <QList>
#include <QString>
#include <optional>

// How one checked address answered.
enum class LinkCheckGroup {
    fine,
    // HTTP 4xx, a refused connection, a host name that does not exist while
    // the same check found other host names.
    broken,
    // A permanent redirect (301 or 308) to an address that works.
    moved,
    // HTTP 5xx, no answer in time, a host name not found when no other was
    // either, or another network failure.
    unreachable,
};

// What went wrong, for the text shown beside the link.
enum class LinkCheckReason {
    none,
    httpStatus,
    hostNotFound,
    connectionRefused,
    timeout,
    tooManyRedirects,
    redirectRefused,
    networkError,
};

struct LinkCheckOutcome {
    LinkCheckGroup group = LinkCheckGroup::fine;
    LinkCheckReason reason = LinkCheckReason::none;
    // The last HTTP status received; 0 when none was.
    int httpStatus = 0;
    // Moved links: where the permanent redirects lead.
    QString newUrl;

    friend bool operator==(const LinkCheckOutcome &, const LinkCheckOutcome &) = default;
};

// A link that is not fine, as it was when it was checked.
struct CheckedLink {
    QString linkId;
    QString title;
    QString url;
    LinkCheckOutcome outcome;

    friend bool operator==(const CheckedLink &, const CheckedLink &) = default;
};

// The last check: what it covered and the links that are not fine, in the
// order of the library (by title).
struct LinkCheckReport {
    Instant checkedAt;
    // The category checked with its subcategories; none: every live link.
    std::optional<QString> categoryId;
    int total = 0;
    int checked = 0;
    int fine = 0;
    // Links whose address is not a web address; not fetched.
    int skipped = 0;
    // False when the check was cancelled before every link was checked.
    bool complete = true;
    QList<CheckedLink> problems;
    // Not one host name could be looked up: the computer seems to be
    // offline, and nothing is said about any link (no problems listed).
    bool offline = false;

    friend bool operator==(const LinkCheckReport &, const LinkCheckReport &) = default;
};

namespace LinkCheckNames {
// "fine", "broken", "moved", "unreachable": the stored and printed names.
QString groupName(LinkCheckGroup group);
std::optional<LinkCheckGroup> groupFromName(const QString &name);
QString reasonName(LinkCheckReason reason);
LinkCheckReason reasonFromName(const QString &name);
} // namespace LinkCheckNames

/*
 * Translates the groups and reasons of a check to text names and back, searching two tables that
 * both directions share. The names are stored in the report file and compared as literals by the
 * screen's controller, so renaming one affects both. A new enumerator needs a row here, or its
 * name falls back to a default and does not survive the round trip.
 */
#include "features/link_check/domain/link_check_report.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<LinkCheckGroup, const char *>, 4> groups{{
    {LinkCheckGroup::fine, "fine"},
    {LinkCheckGroup::broken, "broken"},
    {LinkCheckGroup::moved, "moved"},
    {LinkCheckGroup::unreachable, "unreachable"},
}};

// httpStatus is stored as "http", the one name that differs from its enumerator.
constexpr std::array<std::pair<LinkCheckReason, const char *>, 8> reasons{{
    {LinkCheckReason::none, "none"},
    {LinkCheckReason::httpStatus, "http"},
    {LinkCheckReason::hostNotFound, "hostNotFound"},
    {LinkCheckReason::connectionRefused, "connectionRefused"},
    {LinkCheckReason::timeout, "timeout"},
    {LinkCheckReason::tooManyRedirects, "tooManyRedirects"},
    {LinkCheckReason::redirectRefused, "redirectRefused"},
    {LinkCheckReason::networkError, "networkError"},
}};

} // namespace

namespace LinkCheckNames {

QString groupName(LinkCheckGroup group)
{
    for (const auto &[value, name] : groups)
        if (value == group)
            return QString::fromLatin1(name);
    return QStringLiteral("fine");
}

// The match is exact and case-sensitive: "Broken" gives nothing, and fromJson then refuses the
// report.
std::optional<LinkCheckGroup> groupFromName(const QString &name)
{
    for (const auto &[value, text] : groups)
        if (name == QLatin1String(text))
            return value;
    return std::nullopt;
}

QString reasonName(LinkCheckReason reason)
{
    for (const auto &[value, name] : reasons)
        if (value == reason)
            return QString::fromLatin1(name);
    return QStringLiteral("none");
}

LinkCheckReason reasonFromName(const QString &name)
{
    for (const auto &[value, text] : reasons)
        if (name == QLatin1String(text))
            return value;
    return LinkCheckReason::networkError;
}

} // namespace LinkCheckNames

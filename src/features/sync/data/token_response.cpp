/*
 * Turns the token endpoint's JSON answer into credentials. An unusable access token or a body that
 * is not an object voids the whole answer, while optional fields that are missing or of the wrong
 * type fall back to defaults. lifetimeSeconds() bounds the lifetime before it is added to the
 * starting instant.
 */
#include "features/sync/data/token_response.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace {

constexpr qint64 kDefaultLifetimeSeconds = 3600;
// Access tokens live an hour. A longer figure than a day is not believed (it
// would keep a dead token in use, and a huge one overflows the expiry
// instant): the default hour stands. A negative one means expired already.
constexpr qint64 kLongestLifetimeSeconds = 86400;

// Needs a JSON number, which the caller checks, and returns 0 to 86400. For example, 86400 stays
// as it is, 86401 becomes 3600 and -5 becomes 0.
qint64 lifetimeSeconds(const nlohmann::json &expiresIn)
{
    // The library also reports unsigned values as integers, so this test comes first: a figure
    // beyond the signed range could otherwise turn negative and count as expired.
    if (expiresIn.is_number_unsigned()) {
        const std::uint64_t n = expiresIn.get<std::uint64_t>();
        return n > std::uint64_t(kLongestLifetimeSeconds) ? kDefaultLifetimeSeconds : qint64(n);
    }
    if (expiresIn.is_number_integer()) {
        const std::int64_t n = expiresIn.get<std::int64_t>();
        return n < 0 ? 0 : n > kLongestLifetimeSeconds ? kDefaultLifetimeSeconds : n;
    }
    const double seconds = expiresIn.get<double>();
    if (seconds < 0)
        return 0;
    // Written as a negation so that NaN, which fails every ordered comparison, would take the
    // default instead of reaching the integer cast.
    if (!(seconds <= double(kLongestLifetimeSeconds)))
        return kDefaultLifetimeSeconds;
    // The fraction is cut off, so 59.9 becomes 59 and the expiry is never later than stated.
    return qint64(seconds);
}

} // namespace

std::optional<OAuthCredentials> parseTokenResponse(QByteArrayView body, Instant asked,
                                                   const QStringList &fallbackScopes)
{
    const nlohmann::json doc = nlohmann::json::parse(body.data(), body.data() + body.size(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return std::nullopt;
    const auto access = doc.find("access_token");
    if (access == doc.end() || !access->is_string() || access->get_ref<const std::string &>().empty())
        return std::nullopt;
    OAuthCredentials credentials;
    credentials.accessToken = QString::fromStdString(access->get<std::string>());
    qint64 expiresIn = kDefaultLifetimeSeconds;
    if (auto e = doc.find("expires_in"); e != doc.end() && e->is_number())
        expiresIn = lifetimeSeconds(*e);
    // Counting from `asked` rather than from the moment of parsing keeps a slow answer from
    // pushing the expiry later.
    credentials.expiresAt = asked.plusSeconds(expiresIn);
    if (auto r = doc.find("refresh_token"); r != doc.end() && r->is_string())
        credentials.refreshToken = QString::fromStdString(r->get<std::string>());
    credentials.scopes = fallbackScopes;
    if (auto s = doc.find("scope"); s != doc.end() && s->is_string()) {
        const QStringList granted = QString::fromStdString(s->get<std::string>()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A "scope" made only of spaces splits into nothing and leaves the fallback in place.
        if (!granted.isEmpty())
            credentials.scopes = granted;
    }
    return credentials;
}

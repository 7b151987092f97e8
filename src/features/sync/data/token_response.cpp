#include "features/sync/data/token_response.h"

#include <nlohmann/json.hpp>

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
    qint64 expiresIn = 3600;
    if (auto e = doc.find("expires_in"); e != doc.end() && e->is_number())
        expiresIn = e->get<qint64>();
    credentials.expiresAt = asked.plusSeconds(expiresIn);
    if (auto r = doc.find("refresh_token"); r != doc.end() && r->is_string())
        credentials.refreshToken = QString::fromStdString(r->get<std::string>());
    credentials.scopes = fallbackScopes;
    if (auto s = doc.find("scope"); s != doc.end() && s->is_string()) {
        const QStringList granted = QString::fromStdString(s->get<std::string>()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!granted.isEmpty())
            credentials.scopes = granted;
    }
    return credentials;
}

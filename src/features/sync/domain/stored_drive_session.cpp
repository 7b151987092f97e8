/*
 * Converts a Drive session to and from versioned JSON text. encode() writes whatever the session
 * holds, while decode() also demands a non-empty token and at least one scope, so a session
 * lacking either can be written but not read back.
 */
#include "features/sync/domain/stored_drive_session.h"

#include <nlohmann/json.hpp>

QString StoredDriveSession::encode() const
{
    // The ordered variant keeps the keys in insertion order, where the plain JSON type would sort
    // them by name.
    nlohmann::ordered_json doc;
    doc["v"] = 1;
    doc["refreshToken"] = refreshToken.toStdString();
    auto list = nlohmann::ordered_json::array();
    for (const QString &scope : scopes)
        list.push_back(scope.toStdString());
    doc["scopes"] = std::move(list);
    return QString::fromStdString(doc.dump());
}

std::optional<StoredDriveSession> StoredDriveSession::decode(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const nlohmann::json doc = nlohmann::json::parse(text.toStdString(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return std::nullopt;
    const auto v = doc.find("v");
    // 1 and 1.0 are the same number in JSON.
    if (v == doc.end() || !v->is_number() || v->get<double>() != 1.0)
        return std::nullopt;
    const auto token = doc.find("refreshToken");
    if (token == doc.end() || !token->is_string() || token->get_ref<const std::string &>().empty())
        return std::nullopt;
    const auto scopes = doc.find("scopes");
    if (scopes == doc.end() || !scopes->is_array() || scopes->empty())
        return std::nullopt;
    StoredDriveSession session;
    session.refreshToken = QString::fromStdString(token->get<std::string>());
    for (const auto &scope : *scopes) {
        // A single entry of another type rejects the whole session, so a shortened scope list is
        // never returned.
        if (!scope.is_string())
            return std::nullopt;
        session.scopes.append(QString::fromStdString(scope.get<std::string>()));
    }
    return session;
}

// Scopes are compared as exact, case-sensitive text. Extra stored scopes do not matter, and an
// empty requirement is covered by any session.
bool StoredDriveSession::covers(const QStringList &requiredScopes) const
{
    for (const QString &scope : requiredScopes) {
        if (!scopes.contains(scope))
            return false;
    }
    return true;
}

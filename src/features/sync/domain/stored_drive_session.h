#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The long-lived grant kept between runs in the secret store: the refresh
// token and the scopes it was granted for.
struct StoredDriveSession {
    QString refreshToken;
    QStringList scopes;

    // {"v":1,"refreshToken":…,"scopes":[…]} in this member order.
    QString encode() const;
    // Nothing unless the text is a version-1 object with a non-empty refresh
    // token and a non-empty array of texts as scopes. Never raises.
    static std::optional<StoredDriveSession> decode(const QString &text);
    // True when every required scope was granted.
    bool covers(const QStringList &requiredScopes) const;

    friend bool operator==(const StoredDriveSession &, const StoredDriveSession &) = default;
};

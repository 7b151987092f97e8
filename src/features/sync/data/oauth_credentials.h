#pragma once

#include "core/utils/instant.h"

#include <QString>
#include <QStringList>

// What Google's token endpoint granted. Lives in memory only.
struct OAuthCredentials {
    QString accessToken;
    Instant expiresAt;
    // Empty when the answer carried none.
    QString refreshToken;
    QStringList scopes;
};

#pragma once

#include "features/sync/data/oauth_credentials.h"

#include <QByteArrayView>
#include <QStringList>
#include <optional>

// The credentials in a successful answer of the OAuth token endpoint: a JSON
// object with a non-empty "access_token". The token expires "expires_in"
// seconds after `asked`: an hour when that is absent or over a day, at once
// when it is negative. The scopes are those of "scope" when it names any,
// else `fallbackScopes`. Nothing when the body is not such an object.
std::optional<OAuthCredentials> parseTokenResponse(QByteArrayView body, Instant asked,
                                                   const QStringList &fallbackScopes);

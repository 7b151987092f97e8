/*
 * Extracts the authorisation code from a raw HTTP request head by splitting its first line at the
 * spaces and parsing the middle part as a URL. Each refusal returns the same empty array, so the
 * caller needs only one check.
 */
#include "features/sync/data/loopback_request.h"

#include <QList>
#include <QUrl>
#include <QUrlQuery>

QByteArray authorizationCodeFromRequest(const QByteArray &head, const QByteArray &state)
{
    const QByteArray requestLine = head.left(head.indexOf("\r\n") < 0 ? head.size() : head.indexOf("\r\n"));
    const QList<QByteArray> parts = requestLine.split(' ');
    if (parts.size() != 3 || parts[0] != "GET" || !parts[2].startsWith("HTTP/"))
        return {};
    const QUrl target(QString::fromLatin1(parts[1]), QUrl::StrictMode);
    const QUrlQuery query(target.query(QUrl::FullyEncoded));
    const auto value = [&query](const char *name) {
        // Values are decoded only after the query has been split, so an encoded "&" (%26) inside a
        // value cannot start a new parameter.
        return QUrl::fromPercentEncoding(query.queryItemValue(QString::fromLatin1(name), QUrl::FullyEncoded).toLatin1());
    };
    const bool hasError = query.hasQueryItem(QStringLiteral("error"));
    const QString receivedState = value("state");
    const QByteArray code = value("code").toUtf8();
    if (!target.isValid() || hasError || receivedState != QString::fromLatin1(state) || code.isEmpty())
        return {};
    return code;
}

/*
 * Decides where a navigation really ends up. redirect() takes one step from the states and the
 * location, using the string helpers to separate path and query and to pack or unpack the "from"
 * value; resolve() repeats that step on its own result until it settles or the round limit is
 * reached.
 */
#include "app/redirect_rules.h"

#include <QUrl>

QString RedirectRules::pathOf(const QString &location)
{
    qsizetype end = location.size();
    const qsizetype q = location.indexOf(QLatin1Char('?'));
    const qsizetype h = location.indexOf(QLatin1Char('#'));
    if (q >= 0)
        end = q;
    // A "?" after the "#" belongs to the fragment, so the earlier mark wins: "/a#b?c" gives "/a".
    if (h >= 0 && h < end)
        end = h;
    return location.left(end);
}

std::optional<QString> RedirectRules::queryValue(const QString &location, const QString &key)
{
    const qsizetype q = location.indexOf(QLatin1Char('?'));
    if (q < 0)
        return std::nullopt;
    QString query = location.mid(q + 1);
    const qsizetype h = query.indexOf(QLatin1Char('#'));
    if (h >= 0)
        query.truncate(h);
    const auto pairs = query.split(QLatin1Char('&'));
    for (const QString &pair : pairs) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        QString name = eq < 0 ? pair : pair.left(eq);
        QString value = eq < 0 ? QString() : pair.mid(eq + 1);
        // Plus signs become spaces before percent-decoding, so an encoded plus (%2B) survives as a
        // real one.
        name.replace(QLatin1Char('+'), QLatin1Char(' '));
        value.replace(QLatin1Char('+'), QLatin1Char(' '));
        if (QUrl::fromPercentEncoding(name.toUtf8()) == key)
            return QUrl::fromPercentEncoding(value.toUtf8());
    }
    return std::nullopt;
}

QString RedirectRules::encodeUriComponent(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!~*'()")));
}

std::optional<QString> RedirectRules::redirect(const QString &location, const RedirectState &state)
{
    const QString path = pathOf(location);
    const QString root = QStringLiteral("/");
    const QString lock = QStringLiteral("/lock");
    const QString capture = QStringLiteral("/capture");

    if (state.startupRunning)
        return path == root ? std::nullopt : std::optional<QString>(root);
    if (state.locked) {
        if (path == lock)
            return std::nullopt;
        if (location == root)
            return lock;
        // The query is packed along with the path: "/search?q=a" becomes
        // "/lock?from=%2Fsearch%3Fq%3Da".
        return lock + QStringLiteral("?from=") + encodeUriComponent(location);
    }
    if (path == lock) {
        // A waiting capture goes first, and the "from" location is then dropped.
        if (state.pendingCapture)
            return capture;
        const auto from = queryValue(location, QStringLiteral("from"));
        if (from && !from->isEmpty())
            return *from;
        return QStringLiteral("/home");
    }
    if (state.pendingCapture && path != capture)
        return capture;
    if (path == root)
        return QStringLiteral("/home");
    return std::nullopt;
}

QString RedirectRules::resolve(const QString &location, const RedirectState &state)
{
    QString current = location;
    // Unlocked with no capture waiting, "/lock?from=%2Flock" steps to "/lock", then to "/home",
    // where the third round stays.
    for (int round = 0; round < 16; ++round) {
        const auto next = redirect(current, state);
        if (!next || *next == current)
            return current;
        current = *next;
    }
    return current;
}

/*
 * Translates between location strings and the fixed list of routes. match() cuts a location's path
 * into segments and takes the first route that fits, and locationFor() goes the other way from a
 * name and parameters. Both rest on the same table, and the branch number found by match() is what
 * branchChain() and branchRoot() turn into a stack of locations.
 */
#include "app/route_table.h"

#include "app/redirect_rules.h"

#include <QStringList>
#include <QUrl>

const std::vector<RouteDef> &RouteTable::routes()
{
    // Built once on first use and never changed, so the pointers byName() gives out stay valid.
    // Order counts, because the first fit wins: a fixed path such as "/usage/recent" would have to
    // stand before "/usage/:list".
    static const std::vector<RouteDef> table = {
        {QStringLiteral("splash"), QStringLiteral("/"), -1},
        {QStringLiteral("capture"), QStringLiteral("/capture"), -1},
        {QStringLiteral("lock"), QStringLiteral("/lock"), -1},
        {QStringLiteral("home"), QStringLiteral("/home"), 0},
        {QStringLiteral("category"), QStringLiteral("/home/category/:id"), 0},
        {QStringLiteral("dashboard"), QStringLiteral("/dashboard"), 1},
        {QStringLiteral("settings"), QStringLiteral("/settings"), 2},
        {QStringLiteral("categoryForm"), QStringLiteral("/category-form"), -1},
        {QStringLiteral("linkForm"), QStringLiteral("/link-form"), -1},
        {QStringLiteral("search"), QStringLiteral("/search"), -1},
        {QStringLiteral("favorites"), QStringLiteral("/favorites"), -1},
        {QStringLiteral("trash"), QStringLiteral("/trash"), -1},
        {QStringLiteral("duplicates"), QStringLiteral("/duplicates"), -1},
        {QStringLiteral("usageList"), QStringLiteral("/usage/:list"), -1},
        {QStringLiteral("linkCheck"), QStringLiteral("/link-check"), -1},
        {QStringLiteral("privacy"), QStringLiteral("/privacy"), -1},
    };
    return table;
}

const RouteDef *RouteTable::byName(const QString &name)
{
    for (const auto &r : routes())
        if (r.name == name)
            return &r;
    return nullptr;
}

// For "/home/category/a%20b?x=1" the path has the segments "", "home", "category" and "a%20b", so
// the category route fits with id "a b", while location keeps the query.
RouteMatch RouteTable::match(const QString &location)
{
    RouteMatch m;
    m.location = location;
    m.path = RedirectRules::pathOf(location);
    m.name = QStringLiteral("notFound");
    const QStringList segments = m.path.split(QLatin1Char('/'));
    for (const auto &route : routes()) {
        const QStringList pattern = route.pattern.split(QLatin1Char('/'));
        // A parameter covers exactly one segment. A trailing slash adds an empty one, so "/home/"
        // has three against two for "/home" and is not found.
        if (pattern.size() != segments.size())
            continue;
        QVariantMap params;
        bool ok = true;
        for (qsizetype i = 0; i < pattern.size() && ok; ++i) {
            if (pattern[i].startsWith(QLatin1Char(':'))) {
                // An empty parameter is no match: "/usage/" ends as "notFound". Decoding happens
                // after the split, so an encoded slash stays inside its value.
                if (segments[i].isEmpty())
                    ok = false;
                else
                    params.insert(pattern[i].mid(1), QUrl::fromPercentEncoding(segments[i].toUtf8()));
            } else if (pattern[i] != segments[i]) {
                ok = false;
            }
        }
        if (!ok)
            continue;
        m.found = true;
        m.name = route.name;
        m.params = params;
        m.branch = route.branch;
        return m;
    }
    return m;
}

QString RouteTable::locationFor(const QString &name, const QVariantMap &params)
{
    const RouteDef *route = byName(name);
    if (!route)
        return {};
    QStringList parts = route->pattern.split(QLatin1Char('/'));
    for (QString &part : parts) {
        if (!part.startsWith(QLatin1Char(':')))
            continue;
        const QString value = params.value(part.mid(1)).toString();
        if (value.isEmpty())
            return {};
        // Escaping turns "a/b" into "a%2Fb", which keeps the segment count that match() relies on.
        part = RedirectRules::encodeUriComponent(value);
    }
    return parts.join(QLatin1Char('/'));
}

QStringList RouteTable::branchChain(const RouteMatch &match)
{
    if (match.branch < 0)
        return {};
    const QString root = branchRoot(match.branch);
    // At the root itself the chain has one entry, so the same screen is not stacked twice.
    if (match.location == root)
        return {root};
    return {root, match.location};
}

QString RouteTable::branchRoot(int branch)
{
    // These cases must agree with the branch numbers in the table.
    switch (branch) {
    case 0:
        return QStringLiteral("/home");
    case 1:
        return QStringLiteral("/dashboard");
    case 2:
        return QStringLiteral("/settings");
    default:
        return {};
    }
}

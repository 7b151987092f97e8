#pragma once

#include <QString>
#include <QVariantMap>
#include <vector>

// The application's routes: path patterns, names, and the shell branch a
// route lives in (-1: shown over the whole window).
struct RouteDef {
    QString name;
    QString pattern; // segments starting with ':' are parameters
    int branch = -1;
};

struct RouteMatch {
    bool found = false;
    QString name;        // "notFound" when nothing matched
    QString location;    // the whole location, query included
    QString path;
    QVariantMap params;  // decoded path parameters
    int branch = -1;
};

namespace RouteTable {

// In the order of the route table: splash, capture, lock, the three shell
// branches (with the category screen under home), then the full-window routes.
const std::vector<RouteDef> &routes();
const RouteDef *byName(const QString &name);

RouteMatch match(const QString &location);
// The location of a named route with its path parameters filled in
// (percent-encoded); empty when the name is unknown or a parameter is missing.
QString locationFor(const QString &name, const QVariantMap &params = {});
// The locations from a branch's root to the given branch location
// ("/home/category/x" -> "/home", "/home/category/x").
QStringList branchChain(const RouteMatch &match);
// A branch's initial location.
QString branchRoot(int branch);

} // namespace RouteTable

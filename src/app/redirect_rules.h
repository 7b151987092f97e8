#pragma once

#include <QString>
#include <optional>

// The three states the router watches while deciding where the user may go.
struct RedirectState {
    bool startupRunning = false;
    bool locked = false;
    bool pendingCapture = false;
};

// Where a navigation to a location really leads, given the states. Pure, so
// the rules can be checked with a table.
namespace RedirectRules {

// One step: the location to go to instead, or none to stay. The first rule
// that applies decides:
//  1. start-up running: stay on "/", else go to "/";
//  2. locked: stay on "/lock", else "/lock" (from "/") or "/lock?from=<location
//     percent-encoded as a URI component>";
//  3. unlocked on "/lock": "/capture" when a capture waits, else the decoded
//     "from" value when present and not empty, else "/home";
//  4. a capture waits and the path is not "/capture": "/capture";
//  5. the path is "/": "/home";
//  6. stay.
std::optional<QString> redirect(const QString &location, const RedirectState &state);

// Applies redirect() until a rule says stay (the target is checked again by
// the same rules); gives up after a few rounds to stop a cycle.
QString resolve(const QString &location, const RedirectState &state);

// The path of a location, without query or fragment.
QString pathOf(const QString &location);
// A query value of a location, decoded; none when the key is absent.
std::optional<QString> queryValue(const QString &location, const QString &key);
// encodeURIComponent: everything but A-Z a-z 0-9 - _ . ! ~ * ' ( ) is escaped.
QString encodeUriComponent(const QString &text);

} // namespace RedirectRules

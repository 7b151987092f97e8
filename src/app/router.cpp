/*
 * Keeps the window's screens as a stack of pages plus one stack per shell branch, and turns
 * locations into entries on them. go and push, also by name, meet in navigate, which asks the
 * redirect rules for the real target, lets applyGo or applyPush rebuild the stacks and then
 * announces a changed location. pop and selectBranch alter the stacks directly and call refresh
 * afterwards, as a change in a watched state does. The current location is not stored but read
 * from the stacks.
 */
#include "app/router.h"

#include "app/app_lock_status.h"
#include "app/pending_capture_status.h"
#include "app/startup_task.h"

namespace {
const QString shellName = QStringLiteral("shell");
}

Router::Router(QObject *parent) : Navigator(parent)
{
    for (auto &b : m_branches)
        b = new RouteStackModel(this);
    // The shell's page takes its key from the same counter as other entries, so none can share it:
    // the shell gets 1, the three branch roots 2 to 4 and the first page 5.
    m_shellKey = m_nextKey++;
    // Every branch starts at its initial location, so switching to a branch
    // that was never opened shows its root.
    for (int i = 0; i < 3; ++i)
        m_branches[i]->setEntries({entry(RouteTable::match(RouteTable::branchRoot(i)))});
    m_pages.setEntries({entry(RouteTable::match(QStringLiteral("/")))});
}

void Router::setSources(StartupTask *startup, AppLockStatus *lock, PendingCaptureStatus *capture)
{
    // Old sources are disconnected first, so passing the same object again does not run the
    // handler twice per signal.
    if (m_startup)
        disconnect(m_startup, nullptr, this, nullptr);
    if (m_lock)
        disconnect(m_lock, nullptr, this, nullptr);
    if (m_capture)
        disconnect(m_capture, nullptr, this, nullptr);
    m_startup = startup;
    m_lock = lock;
    m_capture = capture;
    auto changed = [this] {
        ++m_changes;
        emit changeCountChanged();
        refresh();
    };
    if (startup)
        connect(startup, &StartupTask::runningChanged, this, changed);
    if (lock)
        connect(lock, &AppLockStatus::lockedChanged, this, changed);
    if (capture)
        connect(capture, &PendingCaptureStatus::pendingChanged, this, changed);
    // The new sources may already hold a state that calls for a redirect, and no signal would
    // report it.
    refresh();
}

RedirectState Router::state() const
{
    RedirectState s;
    s.startupRunning = m_startup && m_startup->running();
    s.locked = m_lock && m_lock->locked();
    s.pendingCapture = m_capture && m_capture->pending();
    return s;
}

RouteStackModel *Router::branch(int index)
{
    return index >= 0 && index < 3 ? m_branches[index] : nullptr;
}

bool Router::hasShell() const
{
    for (const auto &e : m_pages.entries())
        if (e.key == m_shellKey)
            return true;
    return false;
}

bool Router::shellOnTop() const
{
    const auto *top = m_pages.top();
    return top && top->key == m_shellKey;
}

QString Router::location() const
{
    const auto *top = m_pages.top();
    if (!top)
        return {};
    // The shell's own entry has no location, so with the shell on top the active branch's top
    // entry answers instead.
    if (top->key == m_shellKey) {
        const auto *b = m_branches[m_branch]->top();
        return b ? b->match.location : RouteTable::branchRoot(m_branch);
    }
    return top->match.location;
}

QString Router::currentName() const
{
    return RouteTable::match(location()).name;
}

RouteStackModel::Entry Router::entry(const RouteMatch &match, const QVariant &extra)
{
    return {m_nextKey++, match, extra};
}

RouteStackModel::Entry Router::shellEntry()
{
    RouteStackModel::Entry e;
    e.key = m_shellKey;
    e.match.found = true;
    e.match.name = shellName;
    return e;
}

void Router::setBranch(int index)
{
    if (index == m_branch)
        return;
    m_branch = index;
    emit currentBranchChanged();
}

// The caller must read the location before it touches a stack. Pushing the location already shown
// adds an entry but emits nothing.
void Router::emitIfMoved(const QString &before)
{
    if (location() != before)
        emit locationChanged();
}

void Router::go(const QString &location, const QVariant &extra)
{
    navigate(location, Way::Go, extra);
}

void Router::push(const QString &location, const QVariant &extra)
{
    navigate(location, Way::Push, extra);
}

void Router::goNamed(const QString &name, const QVariantMap &params, const QVariant &extra)
{
    const QString location = RouteTable::locationFor(name, params);
    // An unknown name or a missing parameter gives an empty location; the name is then tried as a
    // path, "abc" as "/abc".
    navigate(location.isEmpty() ? QStringLiteral("/%1").arg(name) : location, Way::Go, extra);
}

void Router::pushNamed(const QString &name, const QVariantMap &params, const QVariant &extra)
{
    const QString location = RouteTable::locationFor(name, params);
    navigate(location.isEmpty() ? QStringLiteral("/%1").arg(name) : location, Way::Push, extra);
}

void Router::navigate(const QString &location, Way way, const QVariant &extra)
{
    const QString target = RedirectRules::resolve(location, state());
    const QString before = this->location();
    const RouteMatch match = RouteTable::match(target);
    // A redirect replaces the stack even when a push was asked for, and drops the extra, which was
    // meant for another location.
    if (target != location || way == Way::Go)
        applyGo(match, target == location ? extra : QVariant());
    else
        applyPush(match, extra);
    emitIfMoved(before);
}

void Router::applyGo(const RouteMatch &match, const QVariant &extra)
{
    if (match.branch >= 0) {
        // The branch's stack becomes the target's chain; the other branches
        // keep theirs.
        QList<RouteStackModel::Entry> chain;
        const auto &current = m_branches[match.branch]->entries();
        const QStringList locations = RouteTable::branchChain(match);
        // Going from "/home" to "/home/category/x" keeps the entry at depth 0 with its key and
        // creates one for depth 1. A valid extra forces a new last entry, as a kept one would
        // still carry its old extra.
        for (qsizetype i = 0; i < locations.size(); ++i) {
            const bool last = i == locations.size() - 1;
            // Keep a screen that already shows this very location at this depth.
            if (i < current.size() && current[i].match.location == locations[i] && (!last || !extra.isValid()))
                chain.append(current[i]);
            else
                chain.append(entry(RouteTable::match(locations[i]), last ? extra : QVariant()));
        }
        // The chain is in place before the branch is shown, so listeners to currentBranchChanged
        // find the new stack.
        m_branches[match.branch]->setEntries(chain);
        setBranch(match.branch);
        m_pages.setEntries({shellEntry()});
        return;
    }
    const auto *top = m_pages.top();
    if (m_pages.count() == 1 && top && top->match.location == match.location && !extra.isValid())
        return;
    // This also removes the shell's page, but the branch stacks stay as they were.
    m_pages.setEntries({entry(match, extra)});
}

void Router::applyPush(const RouteMatch &match, const QVariant &extra)
{
    if (match.branch >= 0) {
        if (!hasShell()) {
            applyGo(match, extra);
            return;
        }
        // Close full-window screens above the shell, then stack the screen
        // on its branch.
        m_pages.setEntries({shellEntry()});
        setBranch(match.branch);
        m_branches[match.branch]->push(entry(match, extra));
        return;
    }
    m_pages.push(entry(match, extra));
}

bool Router::canPop() const
{
    if (m_pages.count() > 1)
        return true;
    return shellOnTop() && m_branches[m_branch]->count() > 1;
}

bool Router::pop()
{
    const QString before = location();
    bool popped = false;
    if (m_pages.count() > 1)
        popped = m_pages.pop();
    else if (shellOnTop() && m_branches[m_branch]->count() > 1)
        popped = m_branches[m_branch]->pop();
    // The rules may redirect the screen that the pop uncovered, so it is checked once the move is
    // announced; a redirect then announces its own move.
    if (popped) {
        emitIfMoved(before);
        refresh();
    }
    return popped;
}

void Router::selectBranch(int index)
{
    if (index < 0 || index > 2)
        return;
    const QString before = location();
    if (index == m_branch)
        m_branches[index]->truncate(1);
    else
        setBranch(index);
    // Full-window pages above the shell are closed too, even when the branch itself stays the
    // same.
    if (!shellOnTop())
        m_pages.setEntries({shellEntry()});
    emitIfMoved(before);
    refresh();
}

void Router::refresh()
{
    const QString current = location();
    const QString target = RedirectRules::resolve(current, state());
    if (target == current)
        return;
    const QString before = location();
    applyGo(RouteTable::match(target), {});
    emitIfMoved(before);
}

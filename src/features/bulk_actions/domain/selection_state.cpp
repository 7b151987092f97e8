/*
 * Computes new selections from old ones without changing the original. Results without ids go
 * through empty(), which also drops the kind, so that an emptied selection equals a fresh one and
 * accepts either kind next.
 */
#include "features/bulk_actions/domain/selection_state.h"

const SelectionState &SelectionState::empty()
{
    static const SelectionState state;
    return state;
}

bool SelectionState::allows(SelectionKind kind) const
{
    return !isActive() || m_kind == kind;
}

bool SelectionState::contains(SelectionKind kind, const QString &id) const
{
    return m_kind == kind && m_ids.contains(id);
}

// A removed id loses its place: toggling a in [a, b] gives [b], and toggling it again gives [b,
// a].
SelectionState SelectionState::toggle(SelectionKind kind, const QString &id) const
{
    if (isActive() && m_kind != kind)
        return *this;
    QStringList ids = m_ids;
    if (!ids.removeOne(id))
        ids.push_back(id);
    if (ids.isEmpty())
        return empty();
    return SelectionState(kind, std::move(ids));
}

// Keeps the first occurrence of a repeated id: [a, b, a] becomes [a, b].
SelectionState SelectionState::selectAll(SelectionKind kind, const QStringList &ids) const
{
    QStringList unique;
    QSet<QString> seen;
    unique.reserve(ids.size());
    for (const QString &id : ids) {
        if (!seen.contains(id)) {
            seen.insert(id);
            unique.push_back(id);
        }
    }
    if (unique.isEmpty())
        return empty();
    return SelectionState(kind, std::move(unique));
}

// Selected ids stay in front: [a, b] including [c, b, d] gives [a, b, c, d].
SelectionState SelectionState::including(SelectionKind kind, const QStringList &ids) const
{
    if (isActive() && m_kind != kind)
        return *this;
    QStringList merged = m_ids;
    QSet<QString> seen(m_ids.begin(), m_ids.end());
    for (const QString &id : ids) {
        if (!seen.contains(id)) {
            seen.insert(id);
            merged.push_back(id);
        }
    }
    if (merged.isEmpty())
        return empty();
    return SelectionState(kind, std::move(merged));
}

bool operator==(const SelectionState &a, const SelectionState &b)
{
    if (a.m_kind != b.m_kind || a.m_ids.size() != b.m_ids.size())
        return false;
    // Equal sizes plus one-way containment prove equality only because ids never repeat within a
    // state.
    const QSet<QString> left(a.m_ids.begin(), a.m_ids.end());
    for (const QString &id : b.m_ids) {
        if (!left.contains(id))
            return false;
    }
    return true;
}

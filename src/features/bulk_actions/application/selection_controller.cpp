/*
 * Keeps one selection and tells observers when it changes. Each operation derives a new state from
 * the current one and passes it to setState, which stores it and signals only if it differs. The
 * range anchor is kept beside the state: toggling sets it, while selecting all and clearing drop
 * it.
 */
#include "features/bulk_actions/application/selection_controller.h"

#include <algorithm>

SelectionController::SelectionController(QString scopeKey, QObject *parent)
    : QObject(parent), m_scopeKey(std::move(scopeKey))
{
}

QString SelectionController::kindName() const
{
    if (!m_state.isActive() || !m_state.kind())
        return {};
    return *m_state.kind() == SelectionKind::link ? QStringLiteral("link") : QStringLiteral("category");
}

void SelectionController::toggle(SelectionKind kind, const QString &id)
{
    if (!m_state.allows(kind))
        return;
    // Set even when the toggle deselects the row, so the next range starts there too.
    m_anchor = id;
    setState(m_state.toggle(kind, id));
}

void SelectionController::selectAll(SelectionKind kind, const QStringList &ids)
{
    m_anchor.clear();
    setState(m_state.selectAll(kind, ids));
}

void SelectionController::extendTo(SelectionKind kind, const QString &id, const QStringList &orderedIds)
{
    if (!m_state.allows(kind))
        return;
    const qsizetype from = m_state.isActive() && !m_anchor.isEmpty() ? orderedIds.indexOf(m_anchor) : -1;
    const qsizetype to = orderedIds.indexOf(id);
    if (from < 0 || to < 0) {
        toggle(kind, id);
        return;
    }
    const qsizetype first = std::min(from, to);
    // The range works in both directions: with the anchor at index 5 and the clicked row at 2,
    // first is 2 and the length is 5 - 2 + 1 = 4.
    setState(m_state.including(kind, orderedIds.mid(first, std::max(from, to) - first + 1)));
}

void SelectionController::clear()
{
    m_anchor.clear();
    setState(SelectionState::empty());
}

void SelectionController::setState(SelectionState state)
{
    // Compared in order too: a reordering is a change observers may show.
    if (state == m_state && state.ids() == m_state.ids())
        return;
    m_state = std::move(state);
    emit changed();
}

#include "features/bulk_actions/application/selection_controller.h"

SelectionController::SelectionController(QString scopeKey, QObject *parent)
    : QObject(parent), m_scopeKey(std::move(scopeKey))
{
}

void SelectionController::toggle(SelectionKind kind, const QString &id)
{
    setState(m_state.toggle(kind, id));
}

void SelectionController::selectAll(SelectionKind kind, const QStringList &ids)
{
    setState(m_state.selectAll(kind, ids));
}

void SelectionController::clear()
{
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

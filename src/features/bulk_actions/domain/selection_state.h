#pragma once

#include "features/bulk_actions/domain/selection_kind.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The records selected in one list: their kind and their ids in the order
// they were selected, without repeats. An immutable value; every rule
// returns a new state.
class SelectionState {
public:
    SelectionState() = default;

    static const SelectionState &empty();

    std::optional<SelectionKind> kind() const { return m_kind; }
    const QStringList &ids() const { return m_ids; }
    bool isActive() const { return !m_ids.isEmpty(); }
    int count() const { return static_cast<int>(m_ids.size()); }

    // False only while a selection of another kind is active.
    bool allows(SelectionKind kind) const;
    bool contains(SelectionKind kind, const QString &id) const;
    // Adds or removes one id; ignored while a selection of another kind is
    // active; removing the last id gives the empty state.
    SelectionState toggle(SelectionKind kind, const QString &id) const;
    // Replaces any selection, of either kind, by the given ids.
    SelectionState selectAll(SelectionKind kind, const QStringList &ids) const;
    // Adds the given ids that are not selected yet, in their order (a range
    // picked with Shift); ignored while a selection of another kind is active.
    SelectionState including(SelectionKind kind, const QStringList &ids) const;

    // Same kind and the same ids, whatever their order.
    friend bool operator==(const SelectionState &a, const SelectionState &b);

private:
    SelectionState(SelectionKind kind, QStringList ids) : m_kind(kind), m_ids(std::move(ids)) {}

    std::optional<SelectionKind> m_kind;
    QStringList m_ids;
};

#pragma once

#include "features/bulk_actions/domain/selection_state.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The selection of one list scope ("home", "category:{id}", "favorites").
// Lives for the whole run, so a selection survives leaving its screen other
// than by Back.
class SelectionController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("One per scope, from the application's services")
    Q_PROPERTY(QString scopeKey READ scopeKey CONSTANT)
    Q_PROPERTY(bool active READ isActive NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QStringList ids READ ids NOTIFY changed)
    Q_PROPERTY(bool linkSelection READ isLinkSelection NOTIFY changed)
    Q_PROPERTY(bool categorySelection READ isCategorySelection NOTIFY changed)
    // "link", "category", or "" while nothing is selected.
    Q_PROPERTY(QString kind READ kindName NOTIFY changed)
public:
    explicit SelectionController(QString scopeKey, QObject *parent = nullptr);

    const SelectionState &state() const { return m_state; }
    QString scopeKey() const { return m_scopeKey; }
    bool isActive() const { return m_state.isActive(); }
    int count() const { return m_state.count(); }
    QStringList ids() const { return m_state.ids(); }
    bool isLinkSelection() const { return m_state.isActive() && m_state.kind() == SelectionKind::link; }
    bool isCategorySelection() const { return m_state.isActive() && m_state.kind() == SelectionKind::category; }

    QString kindName() const;

    void toggle(SelectionKind kind, const QString &id);
    void selectAll(SelectionKind kind, const QStringList &ids);
    // Shift+click: adds every id of `orderedIds` between the row toggled last
    // and `id`, both included. Without such a row in the list (nothing
    // toggled yet, or it scrolled out of a filter) it toggles `id` alone.
    void extendTo(SelectionKind kind, const QString &id, const QStringList &orderedIds);
    Q_INVOKABLE void clear();

    Q_INVOKABLE void toggleLink(const QString &id) { toggle(SelectionKind::link, id); }
    Q_INVOKABLE void toggleCategory(const QString &id) { toggle(SelectionKind::category, id); }
    Q_INVOKABLE void selectAllLinks(const QStringList &ids) { selectAll(SelectionKind::link, ids); }
    Q_INVOKABLE void selectAllCategories(const QStringList &ids) { selectAll(SelectionKind::category, ids); }
    Q_INVOKABLE void extendLinksTo(const QString &id, const QStringList &orderedIds)
    {
        extendTo(SelectionKind::link, id, orderedIds);
    }
    Q_INVOKABLE void extendCategoriesTo(const QString &id, const QStringList &orderedIds)
    {
        extendTo(SelectionKind::category, id, orderedIds);
    }
    Q_INVOKABLE bool containsLink(const QString &id) const { return m_state.contains(SelectionKind::link, id); }
    Q_INVOKABLE bool containsCategory(const QString &id) const
    {
        return m_state.contains(SelectionKind::category, id);
    }
    Q_INVOKABLE bool allowsLinks() const { return m_state.allows(SelectionKind::link); }
    Q_INVOKABLE bool allowsCategories() const { return m_state.allows(SelectionKind::category); }

signals:
    void changed();

private:
    void setState(SelectionState state);

    QString m_scopeKey;
    SelectionState m_state;
    // Where a Shift+click range starts: the row toggled last.
    QString m_anchor;
};

#pragma once

#include "features/links/domain/grouped_links.h"
#include "core/sorting/grouping_option.h"
#include "core/sorting/sort_option.h"
#include "features/links/data/link_repository.h"
#include "features/view_preferences/application/view_preferences_controller.h"

#include <QObject>
#include <QPointer>
#include <exception>
#include <optional>

// The links of one category as its screen shows them: the observed active
// links, sorted and grouped by the category view's preferences, recomputed
// when either changes. While the links load or after they failed, that state
// is passed on (no value, or the error).
class SortedCategoryLinks : public QObject {
    Q_OBJECT
public:
    SortedCategoryLinks(LinkRepository &links, ViewPreferencesController &preferences, QString categoryId,
                        QObject *parent = nullptr);
    ~SortedCategoryLinks() override;

    const QString &categoryId() const { return m_categoryId; }
    bool isLoading() const { return !m_links && !m_error; }
    std::exception_ptr error() const { return m_error; }
    // Sorted links; empty until loaded.
    const QList<Link> &links() const { return m_sorted; }
    const GroupedLinks &grouped() const { return m_grouped; }
    const std::optional<SortOption> &sortOption() const { return m_sort; }
    GroupingOption grouping() const { return m_grouping; }

signals:
    void updated();

private:
    void linksDelivered();
    void preferencesChanged();
    void recompute();

    LiveLinks m_live;
    QPointer<ViewPreferencesController> m_preferences;
    QString m_categoryId;
    QString m_viewKey;
    std::optional<QList<Link>> m_links;
    std::exception_ptr m_error;
    std::optional<SortOption> m_sort;
    GroupingOption m_grouping = GroupingOption::none;
    QList<Link> m_sorted;
    GroupedLinks m_grouped;
};

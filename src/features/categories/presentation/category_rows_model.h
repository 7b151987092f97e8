/*
 * Declares two QML elements that expose live category data as bindable properties: a list model
 * for children and an object for a single category. QML assigns their properties first, and the
 * query starts once the component is complete. Each class owns its live query together with the
 * connections to it and keeps a cached result for its getters. Change signals tell the bindings
 * when to read that result again.
 */
#pragma once

#include "core/models/observed_list_model.h"
#include "features/categories/application/category_counts_map.h"
#include "features/categories/application/category_service.h"
#include "features/view_preferences/application/view_preferences_controller.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The children of one category (or the top-level categories), sorted by the
// view's sort option and filtered by a typed query, with each one's counts.
// Roles: name, iconKey, colorHex, pinned, countsKnown, links, subs.
class CategoryRowsModel : public ObservedListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The parent whose children are listed; ignored while topLevel is set.
    Q_PROPERTY(QString parentId READ parentId WRITE setParentId NOTIFY sourceChanged)
    Q_PROPERTY(bool topLevel READ topLevel WRITE setTopLevel NOTIFY sourceChanged)
    Q_PROPERTY(QString viewKey READ viewKey NOTIFY sourceChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY stateChanged)
    // Children before the filter, and all their ids in the shown order.
    Q_PROPERTY(int totalCount READ totalCount NOTIFY stateChanged)
    Q_PROPERTY(QStringList allIds READ allIds NOTIFY stateChanged)
public:
    // The constructor QML uses; the services are looked up later, in componentComplete().
    explicit CategoryRowsModel(QObject *parent = nullptr);
    // For C++: works over the given services instead of the application's.
    CategoryRowsModel(CategoryService &service, CategoryCountsMap &counts, ViewPreferencesController &preferences,
                      QObject *parent = nullptr);
    ~CategoryRowsModel() override;

    QString parentId() const { return m_parentId; }
    void setParentId(const QString &id);
    bool topLevel() const { return m_topLevel; }
    void setTopLevel(bool topLevel);
    // The key under which the sort option is looked up. It depends on both parentId and topLevel,
    // hence the shared sourceChanged signal.
    QString viewKey() const;
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    // Having no query counts as loading, so a model whose source is not set yet is not mistaken
    // for an empty list. An error ends the loading state, and hasFailed() takes over.
    bool isLoading() const { return !m_live || (!m_live->hasValue() && !m_live->hasError()); }
    bool hasFailed() const { return m_live && m_live->hasError(); }
    int totalCount() const { return m_totalCount; }
    QStringList allIds() const { return m_allIds; }

    // Nothing to prepare here: the work waits until all initial properties are set.
    void classBegin() override {}
    void componentComplete() override;

    // Sorted and filtered, exactly as the rows show them.
    const QList<Category> &shown() const { return m_shown; }

signals:
    void sourceChanged();
    void queryChanged();
    void stateChanged();

private:
    // Replaces the live query with one for the current source and then rebuilds.
    void subscribe();
    // Recomputes order, totals, ids and rows from the current value; it runs on updates of the
    // query, the counts and the preferences, and when the typed query changes.
    void rebuild();

    // Not owned and not guarded, so the service has to outlive the model; the two pointers below
    // turn null by themselves when their objects are destroyed.
    CategoryService *m_service = nullptr;
    QPointer<CategoryCountsMap> m_counts;
    QPointer<ViewPreferencesController> m_preferences;
    LiveCategories m_live;
    // Kept so that exactly this connection can be cut before m_live is replaced.
    QMetaObject::Connection m_liveConnection;
    QString m_parentId;
    bool m_topLevel = false;
    QString m_query;
    // While false, setParentId() and setTopLevel() store their value without subscribing.
    bool m_complete = false;
    int m_totalCount = 0;
    QStringList m_allIds;
    // Replaced in rebuild() just before the rows are set, so both come from the same sorted and
    // filtered list.
    QList<Category> m_shown;
};

// One category by id with its counts, for the category screen's header.
class CategoryDetail : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString categoryId READ categoryId WRITE setCategoryId NOTIFY categoryIdChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool exists READ exists NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString iconKey READ iconKey NOTIFY changed)
    Q_PROPERTY(QString colorHex READ colorHex NOTIFY changed)
    Q_PROPERTY(QString parentId READ parentId NOTIFY changed)
    Q_PROPERTY(bool pinned READ pinned NOTIFY changed)
    Q_PROPERTY(int openCount READ openCount NOTIFY changed)
    Q_PROPERTY(bool countsKnown READ countsKnown NOTIFY changed)
    Q_PROPERTY(int links READ links NOTIFY changed)
    Q_PROPERTY(int subs READ subs NOTIFY changed)
public:
    explicit CategoryDetail(QObject *parent = nullptr);
    ~CategoryDetail() override;

    QString categoryId() const { return m_categoryId; }
    void setCategoryId(const QString &id);
    // True once the query has answered, even with an error; together with exists() it tells "not
    // found" from "still loading".
    bool loaded() const { return m_live && (m_live->hasValue() || m_live->hasError()); }
    bool exists() const { return m_category.has_value(); }
    // Like the getters below, falls back to an empty value while there is no category, so bindings
    // need no null check.
    QString name() const { return m_category ? m_category->name : QString(); }
    QString iconKey() const { return m_category ? m_category->iconKey.value_or(QString()) : QString(); }
    QString colorHex() const { return m_category ? m_category->colorHex.value_or(QString()) : QString(); }
    QString parentId() const { return m_category ? m_category->parentId.value_or(QString()) : QString(); }
    bool pinned() const { return m_category && m_category->isPinned(); }
    int openCount() const { return m_category ? static_cast<int>(m_category->openCount) : 0; }
    // Tells unknown counts from real zeros, since links() and subs() return 0 in both cases.
    bool countsKnown() const { return m_counts.has_value(); }
    int links() const { return m_counts ? static_cast<int>(m_counts->links) : 0; }
    int subs() const { return m_counts ? static_cast<int>(m_counts->subs) : 0; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void categoryIdChanged();
    void changed();

private:
    void subscribe();
    // Copies the category and its counts into the two optionals below, then emits changed() for
    // all the properties that depend on them.
    void refresh();

    LiveCategory m_live;
    // Not owned; refresh() checks it and treats a destroyed map as unknown counts.
    QPointer<CategoryCountsMap> m_countsMap;
    QMetaObject::Connection m_liveConnection;
    QMetaObject::Connection m_countsConnection;
    QString m_categoryId;
    bool m_complete = false;
    std::optional<Category> m_category;
    std::optional<CategoryCounts> m_counts;
};

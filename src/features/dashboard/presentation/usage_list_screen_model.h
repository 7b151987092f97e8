#pragma once

#include "core/models/observed_list_model.h"
#include "features/categories/data/category_repository.h"
#include "features/dashboard/domain/usage_list.h"
#include "features/links/data/link_repository.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class CategoryCountsMap;
class UsageListScreenContext;

// The rows of one full usage list (recently opened links, most used links or
// recently opened categories), live, up to the screen's limit. The list comes
// from the route's slug; a slug that names no list shows the recently opened
// links.
//
// Roles: kind ("link" or "category"), link (a link row's fields), category
// ({ id, name, iconKey, colorHex, pinned }), countsKnown, links, subs (a
// category row's counts), position ("first", "middle", "last", "only": the
// rows form one group).
//
// Only a delivered list is looked at: until the first one, and after a
// failing query, the model stays loading.
class UsageListScreenModel : public ObservedListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString slug READ slug WRITE setSlug NOTIFY listChanged)
    // The slug of the list actually shown.
    Q_PROPERTY(QString listSlug READ listSlug NOTIFY listChanged)
    Q_PROPERTY(bool holdsLinks READ holdsLinks NOTIFY listChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    // The ids of the links shown, in their order (none for a category list):
    // what Ctrl+A selects.
    Q_PROPERTY(QStringList linkIds READ linkIds NOTIFY stateChanged)
public:
    explicit UsageListScreenModel(QObject *parent = nullptr);
    // For C++: works over the given stores (counts optional).
    UsageListScreenModel(LinkRepository &links, CategoryRepository &categories, CategoryCountsMap *counts,
                         QObject *parent = nullptr);
    ~UsageListScreenModel() override;

    QString slug() const { return m_slug; }
    void setSlug(const QString &slug);
    UsageList list() const { return m_list; }
    QString listSlug() const { return UsageLists::slug(m_list); }
    bool holdsLinks() const { return UsageLists::holdsLinks(m_list); }
    bool isLoading() const { return !m_loaded; }
    QStringList linkIds() const { return m_linkIds; }

    // The screen's title in the current language.
    Q_INVOKABLE QString title() const { return UsageLists::title(m_list); }

    void classBegin() override { }
    void componentComplete() override;

signals:
    void listChanged();
    void stateChanged();

private:
    void attachFromContext();
    void attach(LinkRepository *links, CategoryRepository *categories, CategoryCountsMap *counts);
    void subscribe();
    void rebuild();

    QPointer<UsageListScreenContext> m_context;
    LinkRepository *m_links = nullptr;
    CategoryRepository *m_categories = nullptr;
    QPointer<CategoryCountsMap> m_counts;
    QMetaObject::Connection m_countsConnection;
    LiveLinks m_liveLinks;
    LiveCategories m_liveCategories;
    QMetaObject::Connection m_liveConnection;
    QString m_slug;
    UsageList m_list = UsageList::recentlyOpenedLinks;
    bool m_complete = false;
    bool m_loaded = false;
    QStringList m_linkIds;
};

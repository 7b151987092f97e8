#pragma once

#include "core/models/observed_list_model.h"
#include "features/dashboard/presentation/dashboard_context.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

class LibraryStatsQuery;
class SortedFavorites;
struct DashboardModelLive;

// Everything the dashboard shows, live: the library statistics, the three
// usage strips (12 items each) and the first four sorted favourites. Each
// list is an ObservedListModel, so an opening, a star or an edit anywhere
// changes the rows it touches and nothing else. A list that has not loaded,
// or whose query failed, stays unloaded or empty, which hides its card.
//
// Link lists have the role "link" (the link's map as link rows read it);
// the recent categories have "category" (id, name, iconKey, colorHex),
// "name", "iconKey" and "colorHex".
class DashboardModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The statistics have a value and no count has failed.
    Q_PROPERTY(bool statsShown READ statsShown NOTIFY statsChanged)
    Q_PROPERTY(int categoryCount READ categoryCount NOTIFY statsChanged)
    Q_PROPERTY(int linkCount READ linkCount NOTIFY statsChanged)
    Q_PROPERTY(int favoriteCount READ favoriteCount NOTIFY statsChanged)
    // The statistics say the library holds no category and no link.
    Q_PROPERTY(bool emptyLibrary READ emptyLibrary NOTIFY statsChanged)
    Q_PROPERTY(ObservedListModel *recentLinks READ recentLinks CONSTANT)
    Q_PROPERTY(ObservedListModel *mostUsedLinks READ mostUsedLinks CONSTANT)
    Q_PROPERTY(ObservedListModel *recentCategories READ recentCategories CONSTANT)
    Q_PROPERTY(ObservedListModel *favorites READ favorites CONSTANT)
public:
    // For QML: the services come from the engine's DashboardContext.
    explicit DashboardModel(QObject *parent = nullptr);
    // For C++: works over the given services.
    explicit DashboardModel(const DashboardServices &services, QObject *parent = nullptr);
    ~DashboardModel() override;

    bool statsShown() const;
    int categoryCount() const;
    int linkCount() const;
    int favoriteCount() const;
    bool emptyLibrary() const;
    ObservedListModel *recentLinks() { return &m_recentLinks; }
    ObservedListModel *mostUsedLinks() { return &m_mostUsedLinks; }
    ObservedListModel *recentCategories() { return &m_recentCategories; }
    ObservedListModel *favorites() { return &m_favorites; }

    // Every list and the statistics have their first value (or failed).
    bool filled() const;

    void classBegin() override { }
    void componentComplete() override;

signals:
    void statsChanged();

private:
    void attach(const DashboardServices &services);
    void attachFromContext();
    void applyFavorites();
    void applySortOption();

    QPointer<DashboardContext> m_context;
    DashboardServices m_services;
    QMetaObject::Connection m_preferencesConnection;
    std::unique_ptr<LibraryStatsQuery> m_stats;
    std::unique_ptr<SortedFavorites> m_sortedFavorites;
    std::unique_ptr<DashboardModelLive> m_live;
    ObservedListModel m_recentLinks;
    ObservedListModel m_mostUsedLinks;
    ObservedListModel m_recentCategories;
    ObservedListModel m_favorites;
};

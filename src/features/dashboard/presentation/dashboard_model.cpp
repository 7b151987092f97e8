/*
 * Feeds the dashboard's four row lists and its statistics from live queries. Everything passes
 * through attach(), which drops the old subscriptions, then either clears the lists or subscribes
 * to the new services. From QML the services arrive by componentComplete() and the context's
 * change signal; from C++ the constructor passes them in. Usage lists flow through follow(), while
 * favourites go through applyFavorites() because they also depend on a sort option.
 */
#include "features/dashboard/presentation/dashboard_model.h"

#include "core/context/engine_context.h"
#include "features/dashboard/application/library_stats_query.h"
#include "features/dashboard/application/usage_queries.h"
#include "features/dashboard/domain/usage_list.h"
#include "features/favorites/application/sorted_favorites.h"
#include "features/links/presentation/link_variant_map.h"
#include "features/view_preferences/application/view_preferences_controller.h"
#include "features/view_preferences/domain/view_keys.h"

#include <QQmlEngine>

namespace {
QList<QByteArray> linkRoles()
{
    return {"link"};
}

QList<ObservedListModel::Row> linkRows(const LinkList &links)
{
    QList<ObservedListModel::Row> rows;
    rows.reserve(links.size());
    for (const Link &link : links)
        rows.append({link.id, {LinkVariantMap::fromLink(link)}});
    return rows;
}

QList<ObservedListModel::Row> categoryRows(const CategoryList &categories)
{
    QList<ObservedListModel::Row> rows;
    rows.reserve(categories.size());
    // The values in each row stand in the order of the roles given to m_recentCategories in the
    // constructor: category, name, iconKey, colorHex. Changing one order means changing the other.
    // A missing icon or colour becomes an empty string.
    for (const Category &c : categories) {
        const QString icon = c.iconKey.value_or(QString());
        const QString color = c.colorHex.value_or(QString());
        QVariantMap map;
        map.insert(QStringLiteral("id"), c.id);
        map.insert(QStringLiteral("name"), c.name);
        map.insert(QStringLiteral("iconKey"), icon);
        map.insert(QStringLiteral("colorHex"), color);
        rows.append({c.id, {map, c.name, icon, color}});
    }
    return rows;
}

// Follows one live list into a model: every delivered value replaces the
// rows (as a minimal change); a failure leaves the rows as they were.
template <class T, class F>
QMetaObject::Connection follow(std::shared_ptr<LiveQuery<QList<T>>> live, ObservedListModel &model, F toRows)
{
    // The lambda holds a plain pointer because the connection belongs to the query: a shared
    // pointer captured here would make the query keep itself alive. The pointer is valid whenever
    // the lambda runs, as the query is then the sender or still held by the caller.
    auto apply = [&model, raw = live.get(), toRows] {
        if (const auto &value = raw->value(); value && !raw->hasError())
            model.setRows(toRows(*value));
    };
    // The model is the context object, so the connection also ends when the model is destroyed.
    auto connection = QObject::connect(live.get(), &LiveQueryBase::updated, &model, apply);
    // A query shared with another screen may already have its value and not signal again until the
    // next change, so it is read once now.
    if (live->hasValue())
        apply();
    return connection;
}
} // namespace

// The live queries the model holds; dropping them lets each query stop when
// no other screen shares it.
struct DashboardModelLive {
    LiveLinks recentLinks;
    LiveLinks mostUsedLinks;
    LiveCategories recentCategories;
    QList<QMetaObject::Connection> connections;
};

DashboardModel::DashboardModel(QObject *parent)
    : QObject(parent), m_recentLinks(linkRoles()), m_mostUsedLinks(linkRoles()),
      m_recentCategories({"category", "name", "iconKey", "colorHex"}), m_favorites(linkRoles())
{
    // The lists are part of this object; QML only reads them.
    for (ObservedListModel *m : {&m_recentLinks, &m_mostUsedLinks, &m_recentCategories, &m_favorites})
        QQmlEngine::setObjectOwnership(m, QQmlEngine::CppOwnership);
}

DashboardModel::DashboardModel(const DashboardServices &services, QObject *parent) : DashboardModel(parent)
{
    attach(services);
}

DashboardModel::~DashboardModel()
{
    // Attaching empty services runs the whole teardown while the lists and other members still
    // exist.
    attach({});
}

void DashboardModel::componentComplete()
{
    m_context = EngineContext::of<DashboardContext>(this);
    if (!m_context)
        return;
    // The signal covers both opening and closing a library; the call below it handles services
    // that were set before this object was complete.
    connect(m_context, &DashboardContext::changed, this, &DashboardModel::attachFromContext);
    attachFromContext();
}

void DashboardModel::attachFromContext()
{
    attach(m_context && m_context->ready() ? m_context->services() : DashboardServices{});
}

void DashboardModel::attach(const DashboardServices &services)
{
    // Connections are cut before the queries are released. A query shared with another screen
    // lives on after m_live is reset, and would otherwise keep writing old rows into these lists.
    disconnect(m_preferencesConnection);
    if (m_live) {
        for (const auto &c : m_live->connections)
            disconnect(c);
    }
    m_live.reset();
    m_stats.reset();
    m_sortedFavorites.reset();
    m_services = services;
    // All three services are needed; a partly filled set is treated like a closed library.
    const bool ready = services.links && services.categories && services.viewPreferences;
    if (!ready) {
        // The library closed: nothing of it stays on screen.
        for (ObservedListModel *m : {&m_recentLinks, &m_mostUsedLinks, &m_recentCategories, &m_favorites})
            if (m->count() > 0)
                m->setRows({});
        emit statsChanged();
        return;
    }
    m_stats = std::make_unique<LibraryStatsQuery>(*services.categories, *services.links);
    connect(m_stats.get(), &LibraryStatsQuery::updated, this, &DashboardModel::statsChanged);

    m_live = std::make_unique<DashboardModelLive>();
    // The handles are stored in m_live because holding them is what keeps the queries running; the
    // connections alone would not.
    m_live->recentLinks = UsageQueries::recentlyOpenedLinks(*services.links, UsageLists::dashboardLimit);
    m_live->mostUsedLinks = UsageQueries::mostUsedLinks(*services.links, UsageLists::dashboardLimit);
    m_live->recentCategories = UsageQueries::recentCategories(*services.categories, UsageLists::dashboardLimit);
    m_live->connections.append(follow(m_live->recentLinks, m_recentLinks, linkRows));
    m_live->connections.append(follow(m_live->mostUsedLinks, m_mostUsedLinks, linkRows));
    m_live->connections.append(follow(m_live->recentCategories, m_recentCategories, categoryRows));

    ViewPreferencesController *preferences = services.viewPreferences;
    // The current sort option goes in at construction, so the preferences signal is needed only
    // for later changes.
    m_sortedFavorites =
        std::make_unique<SortedFavorites>(*services.links, preferences->sortFor(ViewKeys::favorites()));
    connect(m_sortedFavorites.get(), &SortedFavorites::updated, this, &DashboardModel::applyFavorites);
    m_preferencesConnection =
        connect(preferences, &ViewPreferencesController::changed, this, &DashboardModel::applySortOption);
    // The connection above catches only later updates, so a value or error that is already there
    // is applied here.
    applyFavorites();
    emit statsChanged();
}

void DashboardModel::applySortOption()
{
    // Only the option is handed over; new rows come back through the updated signal and
    // applyFavorites().
    if (m_sortedFavorites && m_services.viewPreferences)
        m_sortedFavorites->setSortOption(m_services.viewPreferences->sortFor(ViewKeys::favorites()));
}

void DashboardModel::applyFavorites()
{
    if (!m_sortedFavorites)
        return;
    // A failed favourites query hides the card.
    if (m_sortedFavorites->error()) {
        // The loaded() test matters when there are no rows to clear: filled() waits for this list
        // to be loaded, so a failure must set it once even when empty.
        if (m_favorites.count() > 0 || !m_favorites.loaded())
            m_favorites.setRows({});
        return;
    }
    // Without a value yet the list is left untouched, so it is not shown as an empty result.
    if (m_sortedFavorites->value())
        m_favorites.setRows(linkRows(m_sortedFavorites->firstForCard()));
}

bool DashboardModel::statsShown() const
{
    // The statistics keep their last value after a failure, so having a value is not enough.
    return m_stats && m_stats->hasValue() && !m_stats->error();
}

int DashboardModel::categoryCount() const
{
    // 0 also stands for a count not yet known; statsShown() tells the two apart.
    return m_stats ? static_cast<int>(m_stats->categories()) : 0;
}

int DashboardModel::linkCount() const
{
    return m_stats ? static_cast<int>(m_stats->links()) : 0;
}

int DashboardModel::favoriteCount() const
{
    return m_stats ? static_cast<int>(m_stats->favorites()) : 0;
}

bool DashboardModel::emptyLibrary() const
{
    // statsShown() comes first because it guarantees both the object and the value that are
    // dereferenced next.
    return statsShown() && m_stats->value()->isEmptyLibrary();
}

bool DashboardModel::filled() const
{
    // A failure counts as settled, so one broken query can't hold filled() back for good; a null
    // query is not settled.
    const auto settled = [](const LiveQueryBase *q) { return q && (q->hasValue() || q->hasError()); };
    return m_stats && (m_stats->hasValue() || m_stats->error()) && m_live && settled(m_live->recentLinks.get()) &&
           settled(m_live->mostUsedLinks.get()) && settled(m_live->recentCategories.get()) && m_sortedFavorites &&
           (m_sortedFavorites->value() || m_sortedFavorites->error()) && m_favorites.loaded();
}

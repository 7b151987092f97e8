/*
 * Turns a category's sorted links into the flat header and link rows of a list view and keeps them
 * current. A source comes from the constructor or, once QML has finished the component, by
 * category id; attach follows its updates, and they lead to rebuild, as does a changed query.
 * rebuild filters if needed and hands the groups to showRows, which keeps them in m_shown and
 * stores only revisions in the rows. data makes the link map on request from m_shown, so the two
 * must describe the same list.
 */
#include "features/categories/presentation/grouped_link_rows_model.h"

#include "core/context/engine_context.h"
#include "features/categories/presentation/categories_context.h"
#include "features/links/domain/link_grouping.h"
#include "features/links/domain/link_filters.h"

namespace {
QVariant optionalText(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant(QString());
}

QString positionOf(bool first, bool last)
{
    if (first && last)
        return QStringLiteral("only");
    if (first)
        return QStringLiteral("first");
    if (last)
        return QStringLiteral("last");
    return QStringLiteral("middle");
}

// Whether a link row would show the same: the fields linkToMap gives the
// delegate.
bool sameShownFields(const Link &a, const Link &b)
{
    // These fields must stay in step with linkToMap: one that is in the map but not compared here
    // could change without a new revision, and the row would keep its old look.
    return a.isFavorite == b.isFavorite && a.openCount == b.openCount && a.id == b.id && a.title == b.title
        && a.url == b.url && a.categoryId == b.categoryId && a.description == b.description
        && a.websiteName == b.websiteName && a.faviconUrl == b.faviconUrl && a.faviconPath == b.faviconPath;
}

constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kLinkRole = Qt::UserRole + 4;
// Row values start at the first role, so the link role, Qt::UserRole + 4, is at index 4 - 1 = 3,
// after kind, label and linkCount.
constexpr int kLinkValue = kLinkRole - Qt::UserRole - 1;
} // namespace

GroupedLinkRowsModel::GroupedLinkRowsModel(QObject *parent) : ObservedListModel(roles(), parent) {}

GroupedLinkRowsModel::GroupedLinkRowsModel(std::shared_ptr<SortedCategoryLinks> source, QObject *parent)
    : ObservedListModel(roles(), parent)
{
    // Nothing calls componentComplete for a model made in C++, so it counts as complete at once; a
    // later setCategoryId then replaces the given source through attachFromApp.
    m_complete = true;
    if (source)
        m_categoryId = source->categoryId();
    attach(std::move(source));
}

GroupedLinkRowsModel::~GroupedLinkRowsModel()
{
    // Cut while the members still exist; QObject would drop the connection only after they are
    // destroyed.
    disconnect(m_sourceConnection);
}

QList<QByteArray> GroupedLinkRowsModel::roles()
{
    return {"kind", "label", "linkCount", "link", "position", "firstRow"};
}

QVariantMap GroupedLinkRowsModel::linkToMap(const Link &link)
{
    QVariantMap map;
    map.insert(QStringLiteral("id"), link.id);
    map.insert(QStringLiteral("categoryId"), link.categoryId);
    map.insert(QStringLiteral("title"), link.title);
    map.insert(QStringLiteral("url"), link.url);
    map.insert(QStringLiteral("description"), optionalText(link.description));
    map.insert(QStringLiteral("websiteName"), optionalText(link.websiteName));
    map.insert(QStringLiteral("faviconUrl"), optionalText(link.faviconUrl));
    map.insert(QStringLiteral("faviconPath"), optionalText(link.faviconPath));
    map.insert(QStringLiteral("isFavorite"), link.isFavorite);
    map.insert(QStringLiteral("openCount"), link.openCount);
    return map;
}

namespace {
// The rows of the grouped links: a header row per labelled group, then a row
// per link whose value `valueOf` gives.
template<typename ValueOf>
QList<ObservedListModel::Row> rowsOf(const GroupedLinks &grouped, ValueOf valueOf)
{
    QList<ObservedListModel::Row> rows;
    rows.reserve(grouped.rowCount());
    const QString header = QStringLiteral("header");
    const QString linkKind = QStringLiteral("link");
    for (const LinkGroup &group : grouped.groups()) {
        if (group.label) {
            const bool first = rows.isEmpty();
            // The key is the label as grouped (hosts compare in lower case),
            // so a header keeps its row when its count changes.
            rows.append({QStringLiteral("group:") + group.label->toLower(),
                         {header, *group.label, static_cast<int>(group.links.size()), QVariant(), QString(), first}});
        }
        const qsizetype n = group.links.size();
        for (qsizetype i = 0; i < n; ++i) {
            const Link &link = group.links.at(i);
            // rows.isEmpty() is read before the append, so firstRow is true for a link only when
            // the list opens with an unlabelled group. A labelled group News of two links gives a
            // header group:news with count 2, then a first and a last row.
            rows.append({link.id,
                         {linkKind, QString(), 0, valueOf(link), positionOf(i == 0, i == n - 1), rows.isEmpty()}});
        }
    }
    return rows;
}
} // namespace

QList<ObservedListModel::Row> GroupedLinkRowsModel::buildRows(const GroupedLinks &grouped)
{
    // Puts the whole map in the link value where showRows puts a revision; keys, order and
    // positions agree because both use rowsOf.
    return rowsOf(grouped, [](const Link &link) { return QVariant(linkToMap(link)); });
}

void GroupedLinkRowsModel::showRows(const GroupedLinks &grouped)
{
    // The same rows as buildRows, with a revision of the link in place of
    // its map: the one it had when its row shows the same as before, a new
    // one otherwise, so an edit changes the one row it concerns. Comparing
    // with the links shown before costs little as unchanged links share
    // their texts with them, and the first showing compares nothing.
    const auto revisionOf = [this](const Link &link) -> qulonglong {
        // Three links first shown get revisions 1, 2 and 3; after an edit of the second one's
        // title they have 1, 4 and 3, so only that link value differs.
        const qsizetype before = shownRowOf(link.id);
        if (before >= 0 && before < rows().size()) {
            const Row &row = rows().at(before);
            const GroupedLinkRow shown = m_shown.rowAt(before);
            const auto *item = std::get_if<LinkItemRow>(&shown);
            if (row.id == link.id && item && sameShownFields(item->link, link))
                return row.values.at(kLinkValue).toULongLong();
        }
        return ++m_lastRevision;
    };
    // Must run before m_shown is replaced, because revisionOf compares with the old links and the
    // old rows.
    QList<Row> rows = rowsOf(grouped, [&revisionOf](const Link &link) { return QVariant(revisionOf(link)); });
    // Set before setRows, since the view may call data while the rows change and data reads the
    // links from here.
    m_shown = grouped;
    m_shownRowOfId.clear();
    m_shownRowsIndexed = false;
    setRows(std::move(rows));
}

qsizetype GroupedLinkRowsModel::shownRowOf(const QString &id) const
{
    if (!m_shownRowsIndexed) {
        m_shownRowOfId.clear();
        m_shownRowOfId.reserve(m_shown.rowCount());
        qsizetype row = 0;
        // Counts rows just as rowsOf lays them out, headers included: a labelled group of two
        // links followed by a labelled group of one puts the links at 1, 2 and 4.
        for (const LinkGroup &group : m_shown.groups()) {
            if (group.label)
                ++row;
            for (const Link &link : group.links)
                m_shownRowOfId.insert(link.id, row++);
        }
        m_shownRowsIndexed = true;
    }
    return m_shownRowOfId.value(id, -1);
}

QVariant GroupedLinkRowsModel::data(const QModelIndex &index, int role) const
{
    if (role != kLinkRole)
        return ObservedListModel::data(index, role);
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const Row &row = rows().at(index.row());
    if (row.values.value(kKindRole - Qt::UserRole - 1).toString() != QLatin1String("link"))
        return {};
    // The rows are in the shown order but while they move: then the link is
    // found by its id.
    if (index.row() < m_shown.rowCount()) {
        const GroupedLinkRow shown = m_shown.rowAt(index.row());
        if (const auto *item = std::get_if<LinkItemRow>(&shown); item && item->link.id == row.id)
            return linkToMap(item->link);
    }
    const qsizetype at = shownRowOf(row.id);
    if (at < 0)
        return {};
    const GroupedLinkRow shown = m_shown.rowAt(at);
    if (const auto *item = std::get_if<LinkItemRow>(&shown))
        return linkToMap(item->link);
    return {};
}

QStringList GroupedLinkRowsModel::linkIds() const
{
    QStringList ids;
    ids.reserve(rows().size());
    for (const Row &row : rows()) {
        if (row.values.value(0).toString() == QLatin1String("link"))
            ids.append(row.id);
    }
    return ids;
}

void GroupedLinkRowsModel::setCategoryId(const QString &id)
{
    if (id == m_categoryId)
        return;
    m_categoryId = id;
    emit categoryIdChanged();
    // Before completion the id is only stored, so componentComplete attaches once with the final
    // value.
    if (m_complete)
        attachFromApp();
}

void GroupedLinkRowsModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    rebuild();
}

bool GroupedLinkRowsModel::isLoading() const
{
    return !m_source || m_source->isLoading();
}

bool GroupedLinkRowsModel::hasFailed() const
{
    return m_source && m_source->error();
}

void GroupedLinkRowsModel::componentComplete()
{
    m_complete = true;
    attachFromApp();
}

void GroupedLinkRowsModel::attachFromApp()
{
    const CategoriesContext *context = EngineContext::of<CategoriesContext>(this);
    if (m_categoryId.isEmpty() || !context || !context->services().sortedLinksOf) {
        attach(nullptr);
        return;
    }
    attach(context->services().sortedLinksOf(m_categoryId));
}

void GroupedLinkRowsModel::attach(std::shared_ptr<SortedCategoryLinks> source)
{
    // Otherwise a replaced source that is still held elsewhere would go on triggering rebuild.
    disconnect(m_sourceConnection);
    m_source = std::move(source);
    if (m_source)
        m_sourceConnection = connect(m_source.get(), &SortedCategoryLinks::updated, this,
                                     &GroupedLinkRowsModel::rebuild);
    rebuild();
}

void GroupedLinkRowsModel::rebuild()
{
    // While a source loads or has failed, the rows and counts stay as they were and only the state
    // is announced; having no source empties the rows.
    if (!m_source || m_source->isLoading() || m_source->error()) {
        if (!m_source) {
            // The rows go first, while m_shown can still answer data for a row the view reads
            // during the removal.
            setRows({});
            m_shown = GroupedLinks();
            m_shownRowOfId.clear();
            m_shownRowsIndexed = false;
        }
        emit stateChanged();
        return;
    }
    const bool filtering = !m_query.trimmed().isEmpty();
    m_grouped = m_source->grouping() != GroupingOption::none;
    m_totalLinkCount = static_cast<int>(m_source->links().size());
    if (!filtering) {
        m_linkCount = m_totalLinkCount;
        showRows(m_source->grouped());
    } else {
        // The matches are grouped anew, so a header counts only the links kept. With 3 matches
        // among 40 links, linkCount is 3 and totalLinkCount stays 40.
        const QList<Link> kept = filterLinksByQuery(m_source->links(), m_query);
        m_linkCount = static_cast<int>(kept.size());
        showRows(groupLinks(kept, m_source->grouping()));
    }
    emit stateChanged();
}

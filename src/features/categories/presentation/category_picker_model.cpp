/*
 * Lets a user walk a category tree held in memory and answer with the place reached. A load
 * empties the model, reads the categories, drops the excluded subtrees and hands the rest to
 * setCandidates(), which builds the tree and picks the starting location. Navigation then goes
 * through moveTo(), which replaces the rows with the children of the new location without reading
 * the library again. Whether a location may be chosen is derived from the location, the top-level
 * setting and the blocked ids, so code that changes the location compares the answer before and
 * after.
 */
#include "features/categories/presentation/category_picker_model.h"

#include "core/context/engine_context.h"
#include "features/categories/presentation/categories_context.h"

#include <QPointer>
#include <QSet>

CategoryPickerModel::CategoryPickerModel(QObject *parent) : QAbstractListModel(parent) { }

// Walks down from the roots with an explicit stack. With b and c under a, and d under b, the root
// a excludes all four. A root missing from the list still excludes the categories that name it as
// their parent.
QList<Category> CategoryPickerModel::withoutSubtrees(const QList<Category> &all, const QStringList &roots)
{
    if (roots.isEmpty())
        return all;
    QHash<QString, QStringList> children;
    for (const Category &c : all)
        if (c.parentId)
            children[*c.parentId].append(c.id);
    QSet<QString> excluded;
    QStringList stack = roots;
    while (!stack.isEmpty()) {
        const QString id = stack.takeLast();
        // Stops a parent cycle from looping forever, and skips a root that is listed twice or lies
        // below another root.
        if (excluded.contains(id))
            continue;
        excluded.insert(id);
        stack += children.value(id);
    }
    QList<Category> out;
    out.reserve(all.size());
    // Filtering the input rather than collecting from the tree keeps the original order.
    for (const Category &c : all)
        if (!excluded.contains(c.id))
            out.append(c);
    return out;
}

void CategoryPickerModel::setCandidates(const QList<Category> &candidates)
{
    ++m_loadSerial; // a read still under way no longer counts
    const bool wasChoosable = choosable();
    beginResetModel();
    m_browser = CategoryBrowser(candidates);
    m_current.reset();
    // A start id that is not among the candidates, for instance because its subtree was excluded,
    // falls back to the top level.
    if (!m_startId.isEmpty() && m_browser.category(m_startId))
        m_current = m_startId;
    m_rows = m_browser.childrenOf(m_current);
    endResetModel();
    emit locationChanged();
    if (choosable() != wasChoosable)
        emit choosableChanged();
    // Announced last, so that a listener finds the rows and the location already in place.
    // Replacing the candidates of a ready model does not announce it again.
    if (!m_ready) {
        m_ready = true;
        emit readyChanged();
    }
}

// The exclusion list is taken by value because the coroutine can resume after the caller's
// argument is gone. The repository is only referenced and has to outlive the read.
QCoro::Task<> CategoryPickerModel::loadFrom(CategoryRepository &repository, QStringList excludeSubtreesOf)
{
    QPointer<CategoryPickerModel> self(this);
    const quint64 serial = ++m_loadSerial;
    // Nothing of an earlier opening shows while the candidates are read.
    const bool wasChoosable = choosable();
    beginResetModel();
    m_browser = CategoryBrowser(QList<Category>{});
    m_current.reset();
    m_rows.clear();
    endResetModel();
    emit locationChanged();
    if (choosable() != wasChoosable)
        emit choosableChanged();
    if (m_ready) {
        m_ready = false;
        emit readyChanged();
    }
    QList<Category> all;
    try {
        auto read = repository.all(false);
        all = co_await read;
    } catch (...) {
        // Nothing to offer: the picker shows its empty state.
    }
    // The pointer is tested first, since m_loadSerial cannot be read once the model is destroyed.
    // A newer load or a direct setCandidates() call also makes this result obsolete.
    if (!self || serial != m_loadSerial)
        co_return;
    setCandidates(withoutSubtrees(all, excludeSubtreesOf));
}

void CategoryPickerModel::load(const QStringList &excludeSubtreesOf)
{
    const CategoriesContext *context = EngineContext::of<CategoriesContext>(this);
    if (!context || !context->services().categoryStore) {
        // An empty candidate list still makes the model ready, so the picker shows its empty text
        // instead of waiting.
        setCandidates({});
        return;
    }
    loadFrom(*context->services().categoryStore, excludeSubtreesOf);
}

// Does not move the current location: the id is read by the next setCandidates(), so it has to be
// set before the candidates arrive.
void CategoryPickerModel::setStartId(const QString &id)
{
    if (id == m_startId)
        return;
    m_startId = id;
    emit startIdChanged();
}

void CategoryPickerModel::setAllowTopLevel(bool allow)
{
    if (allow == m_allowTopLevel)
        return;
    m_allowTopLevel = allow;
    // Sent even if choosable() gives the same answer, because this is also the change signal of
    // the allowTopLevel property.
    emit choosableChanged();
}

void CategoryPickerModel::setBlockedIds(const QStringList &ids)
{
    if (ids == m_blocked)
        return;
    m_blocked = ids;
    emit choosableChanged();
}

QVariantList CategoryPickerModel::trail() const
{
    QVariantList out;
    for (const Category &c : m_browser.breadcrumb(m_current))
        out.append(QVariantMap{{QStringLiteral("id"), c.id}, {QStringLiteral("name"), c.name}});
    return out;
}

bool CategoryPickerModel::choosable() const
{
    if (!m_current)
        return m_allowTopLevel;
    // Blocking affects only the answer; a blocked category can still be opened to reach the ones
    // below it.
    return !m_blocked.contains(*m_current);
}

QString CategoryPickerModel::emptyText() const
{
    if (!m_rows.isEmpty())
        return {};
    return m_current ? tr("No folders inside this one") : tr("No available categories");
}

// An id outside the candidates is ignored, while no id at all means the top level. Staying in
// place causes no model reset, so the view is left undisturbed.
void CategoryPickerModel::moveTo(std::optional<QString> id)
{
    if (id && !m_browser.category(*id))
        return;
    if (id == m_current)
        return;
    const bool wasChoosable = choosable();
    beginResetModel();
    m_current = std::move(id);
    m_rows = m_browser.childrenOf(m_current);
    endResetModel();
    emit locationChanged();
    if (choosable() != wasChoosable)
        emit choosableChanged();
}

void CategoryPickerModel::open(const QString &id)
{
    moveTo(id);
}

void CategoryPickerModel::up()
{
    if (m_current)
        moveTo(m_browser.parentOf(*m_current));
}

void CategoryPickerModel::jumpTo(const QString &id)
{
    moveTo(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
}

int CategoryPickerModel::indexOf(const QString &id) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == id)
            return static_cast<int>(i);
    return -1;
}

QVariantMap CategoryPickerModel::result() const
{
    if (!m_current)
        return {{QStringLiteral("topLevel"), true}};
    const std::optional<Category> current = m_browser.category(*m_current);
    return {{QStringLiteral("topLevel"), false},
            {QStringLiteral("categoryId"), *m_current},
            {QStringLiteral("name"), current ? current->name : QString()}};
}

int CategoryPickerModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant CategoryPickerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Category &c = m_rows[index.row()];
    switch (role) {
    case IdRole:
        return c.id;
    case Qt::DisplayRole:
    case NameRole:
        return c.name;
    case IconKeyRole:
        return c.iconKey.value_or(QString());
    case ColorHexRole:
        return c.colorHex.value_or(QString());
    case HasChildrenRole:
        // Asked of the candidate tree, so a category whose children were all excluded reports
        // none.
        return m_browser.hasChildren(c.id);
    case ParentIdRole:
        return c.parentId.value_or(QString());
    case UpdatedAtRole:
        // QML numbers are doubles, which hold whole microseconds exactly up to 2^53, about 285
        // years either side of the epoch.
        return static_cast<double>(c.updatedAt.micros());
    }
    return {};
}

QHash<int, QByteArray> CategoryPickerModel::roleNames() const
{
    return {{IdRole, "categoryId"},
            {NameRole, "name"},
            {IconKeyRole, "iconKey"},
            {ColorHexRole, "colorHex"},
            {HasChildrenRole, "hasChildren"},
            {ParentIdRole, "parentId"},
            {UpdatedAtRole, "updatedAt"}};
}

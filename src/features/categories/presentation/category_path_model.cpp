/*
 * Turns a category id into the list of id and name pairs leading down to it, and keeps that list
 * current. An id set before the QML component is complete is only stored; afterwards each new id
 * rebuilds the two subscriptions, and an update from either starts a fresh asynchronous read.
 * Reads may overlap, so a shared serial number lets only the latest one publish its trail.
 */
#include "features/categories/presentation/category_path_model.h"

#include "core/context/engine_context.h"
#include "features/categories/application/category_counts_map.h"
#include "features/categories/application/category_service.h"
#include "features/categories/domain/category_browser.h"
#include "features/categories/presentation/categories_context.h"

CategoryPath::CategoryPath(QObject *parent) : QObject(parent) {}

CategoryPath::~CategoryPath()
{
    // Members are destroyed before the QObject base drops its connections, so they are cut here,
    // while reload() can still run on a whole object.
    disconnect(m_liveConnection);
    disconnect(m_changesConnection);
}

void CategoryPath::setCategoryId(const QString &id)
{
    if (id == m_categoryId)
        return;
    m_categoryId = id;
    emit categoryIdChanged();
    if (m_complete)
        subscribe();
}

void CategoryPath::componentComplete()
{
    m_complete = true;
    subscribe();
}

void CategoryPath::subscribe()
{
    disconnect(m_liveConnection);
    disconnect(m_changesConnection);
    m_live.reset();
    const CategoriesContext *context = EngineContext::of<CategoriesContext>(this);
    if (context && context->ready() && context->services().categoryStore) {
        m_repository = context->services().categoryStore;
        if (!m_categoryId.isEmpty()) {
            // A move or rename of the category itself, and any change of the
            // library (an ancestor renamed or moved) that the counts follow.
            m_live = context->services().categories->watchById(m_categoryId);
            m_liveConnection = connect(m_live.get(), &LiveQueryBase::updated, this, &CategoryPath::reload);
            m_changes = context->counts();
            if (m_changes)
                m_changesConnection = connect(m_changes, &CategoryCountsMap::updated, this, &CategoryPath::reload);
        }
    }
    // Also needed without a subscription: for an empty id loadFrom() skips the read and publishes
    // an empty trail.
    reload();
}

void CategoryPath::reload()
{
    if (m_repository)
        loadFrom(*m_repository);
    else if (!m_trail.isEmpty()) {
        m_trail.clear();
        emit trailChanged();
    }
}

QCoro::Task<> CategoryPath::loadFrom(CategoryRepository &repository)
{
    QPointer<CategoryPath> self(this);
    // If the category changes during read 1, the second call sets m_serial to 2; read 1 then
    // resumes, sees 2 and leaves the trail alone.
    const quint64 serial = ++m_serial;
    const QString id = m_categoryId;
    QList<Category> all;
    if (!id.isEmpty()) {
        try {
            auto read = repository.all(false);
            all = co_await read;
        } catch (...) {
            // No way to show: the header shows the name alone.
        }
    }
    // A later request (another category, a newer change) answers instead.
    if (!self || serial != m_serial)
        co_return;
    QVariantList trail;
    if (!id.isEmpty()) {
        const CategoryBrowser browser(all);
        for (const Category &c : browser.breadcrumb(id))
            trail.append(QVariantMap{{QStringLiteral("id"), c.id}, {QStringLiteral("name"), c.name}});
    }
    // Library changes elsewhere usually produce the same trail, and the comparison spares the
    // header a rebuild.
    if (trail != m_trail) {
        m_trail = trail;
        emit trailChanged();
    }
}

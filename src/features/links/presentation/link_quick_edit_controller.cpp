/*
 * Keeps the editable copy of one link for a small edit sheet and writes it back through the link
 * service. load() fills the fields and passes the stored category to chooseCategory(), which looks
 * up the name to display. save() hands copies of the values to runSave(), which updates the link
 * and then moves it if needed. Both lookups and saves are coroutines that check a QPointer after
 * waiting, since the sheet may be gone by then.
 */
#include "features/links/presentation/link_quick_edit_controller.h"

#include "core/context/engine_context.h"
#include "core/errors/domain_exception.h"
#include "features/categories/data/category_repository.h"
#include "features/links/application/link_service.h"
#include "features/links/presentation/links_context.h"

LinkQuickEditController::LinkQuickEditController(QObject *parent) : QObject(parent) { }

LinkQuickEditController::LinkQuickEditController(LinkService &links, CategoryRepository &categories, QObject *parent)
    : QObject(parent), m_links(&links), m_categories(&categories)
{
}

// The injected service comes first, then the one of the engine's context; null if neither exists.
LinkService *LinkQuickEditController::linkService() const
{
    if (m_links)
        return m_links;
    const LinksContext *context = EngineContext::of<LinksContext>(this);
    return context ? context->services().links : nullptr;
}

CategoryRepository *LinkQuickEditController::categoryRepository() const
{
    if (m_categories)
        return m_categories;
    const LinksContext *context = EngineContext::of<LinksContext>(this);
    return context ? context->services().categories : nullptr;
}

void LinkQuickEditController::load(const QVariantMap &link)
{
    m_link = link;
    m_linkId = link.value(QStringLiteral("id")).toString();
    m_storedCategoryId = link.value(QStringLiteral("categoryId")).toString();
    m_title = link.value(QStringLiteral("title")).toString();
    m_favorite = link.value(QStringLiteral("isFavorite")).toBool();
    m_titleError.clear();
    emit loaded();
    emit titleChanged();
    emit favoriteChanged();
    emit titleErrorChanged();
    // Makes the chosen category equal the stored one, so a save without a new choice does not move
    // the link.
    chooseCategory(m_storedCategoryId);
}

void LinkQuickEditController::chooseCategory(const QString &categoryId)
{
    m_categoryId = categoryId;
    // Clears the name together with the id change, so the old name never stands beside the new id
    // while the lookup runs.
    m_categoryName.clear();
    emit categoryChanged();
    if (CategoryRepository *categories = categoryRepository())
        runLoadName(QPointer<LinkQuickEditController>(this), categories, categoryId);
}

QCoro::Task<> LinkQuickEditController::runLoadName(QPointer<LinkQuickEditController> self,
                                                   CategoryRepository *categories, QString categoryId)
{
    std::optional<Category> category;
    try {
        auto task = categories->findById(categoryId);
        // If this throws, the category stays unset and the name stays empty; a failed lookup is
        // not reported.
        category = co_await task;
    } catch (...) {
    }
    // A later choice may have overtaken this lookup.
    if (!self || self->m_categoryId != categoryId || !category)
        co_return;
    self->m_categoryName = category->name;
    emit self->categoryChanged();
}

void LinkQuickEditController::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
    // A real change to the title removes the error at once, without waiting for the next save.
    setTitleError(QString());
}

void LinkQuickEditController::setFavorite(bool favorite)
{
    if (favorite == m_favorite)
        return;
    m_favorite = favorite;
    emit favoriteChanged();
}

void LinkQuickEditController::setSaving(bool on)
{
    if (on == m_saving)
        return;
    m_saving = on;
    emit savingChanged();
}

void LinkQuickEditController::setTitleError(const QString &text)
{
    if (text == m_titleError)
        return;
    m_titleError = text;
    emit titleErrorChanged();
}

void LinkQuickEditController::save()
{
    if (m_saving)
        return;
    // The trimmed text is checked and saved, while the field keeps what was typed: "  News " is
    // stored as "News".
    const QString title = m_title.trimmed();
    if (title.isEmpty()) {
        setTitleError(tr("Title can't be empty"));
        return;
    }
    LinkService *links = linkService();
    if (!links)
        return;
    setSaving(true);
    runSave(QPointer<LinkQuickEditController>(this), links, m_linkId, title, m_favorite, m_storedCategoryId,
            m_categoryId);
}

QCoro::Task<> LinkQuickEditController::runSave(QPointer<LinkQuickEditController> self, LinkService *links, QString id,
                                               QString title, bool favorite, QString storedCategoryId,
                                               QString chosenCategoryId)
{
    try {
        auto update = links->update(id, title, favorite);
        co_await update;
        // Reached only if the update succeeded, so a failed update leaves the link in its
        // category.
        if (chosenCategoryId != storedCategoryId) {
            auto move = links->move(id, chosenCategoryId);
            co_await move;
        }
    } catch (...) {
        if (!self)
            co_return;
        self->setSaving(false);
        QString message;
        try {
            // Rethrows the exception being handled to pick the message by type. This works only
            // inside the outer handler, and no co_await may stand in there.
            throw;
        } catch (const DomainException &e) {
            message = e.message();
        } catch (...) {
            message = tr("Something went wrong");
        }
        emit self->failed(message);
        co_return;
    }
    if (self)
        emit self->saved();
}

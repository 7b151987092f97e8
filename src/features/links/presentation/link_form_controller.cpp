/*
 * Holds the fields of a link form and turns them into service calls. A changed URL starts a timer
 * whose timeout runs autofill(), then runFetch() and applyResult(), which bring in the site data.
 * save() checks the fields, then either updates the existing link or looks for a duplicate before
 * createNow(). The slow steps are static coroutines that hold the form through a QPointer, because
 * it may be destroyed while they wait. startCreate() or startEdit(), usually reached through
 * load(), must set the fields first.
 */
#include "features/links/presentation/link_form_controller.h"

#include "core/context/engine_context.h"
#include "core/errors/domain_exception.h"
#include "core/utils/url_helpers.h"
#include "features/capture/domain/metadata_service.h"
#include "features/links/application/link_service.h"
#include "features/links/presentation/link_variant_map.h"
#include "features/links/presentation/links_context.h"

LinkFormController::LinkFormController(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(autofillDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &LinkFormController::autofill);
}

// Delegates so that the timer is set up here too. Only the addresses are kept, so both services
// must outlive the form.
LinkFormController::LinkFormController(LinkService &links, MetadataService &metadata, QObject *parent)
    : LinkFormController(parent)
{
    m_links = &links;
    m_metadataService = &metadata;
}

LinkFormController::~LinkFormController()
{
    m_closed = true;
}

// An injected service wins; otherwise the engine's context is asked on each call and nothing is
// cached. Null when there is no context, so callers check before use.
LinkService *LinkFormController::linkService() const
{
    if (m_links)
        return m_links;
    const LinksContext *context = EngineContext::of<LinksContext>(this);
    return context ? context->services().links : nullptr;
}

MetadataService *LinkFormController::metadataService() const
{
    if (m_metadataService)
        return m_metadataService;
    const LinksContext *context = EngineContext::of<LinksContext>(this);
    return context ? context->services().metadata : nullptr;
}

// A missing, null or empty link map means a new link: { categoryId: "c1" } and { link: {},
// categoryId: "c1" } both end in startCreate("c1").
void LinkFormController::load(const QVariant &args)
{
    const QVariantMap map = args.toMap();
    const QVariant link = map.value(QStringLiteral("link"));
    if (link.isValid() && !link.isNull() && !link.toMap().isEmpty())
        startEdit(LinkVariantMap::toLink(link.toMap()));
    else
        startCreate(map.value(QStringLiteral("categoryId")).toString());
}

void LinkFormController::startCreate(const QString &categoryId)
{
    m_editing = false;
    m_linkId.clear();
    m_categoryId = categoryId;
    m_url.clear();
    m_title.clear();
    m_description.clear();
    m_favorite = false;
    m_titleTouched = false;
    m_lastFetchedUrl.clear();
    m_metadata = LinkMetadata::empty();
    // Emitted only after every field is set, so a handler of any of these signals reads the
    // complete new state.
    emit loaded();
    emit urlChanged();
    emit titleChanged();
    emit descriptionChanged();
    emit favoriteChanged();
    emit metadataChanged();
}

void LinkFormController::startEdit(const Link &link)
{
    m_editing = true;
    m_linkId = link.id;
    m_categoryId = link.categoryId;
    // Written straight to the field, not through setUrl(), so that opening a link does not start a
    // lookup.
    m_url = link.url;
    m_title = link.title;
    m_description = link.description.value_or(QString());
    m_favorite = link.isFavorite;
    // A saved title is the user's own: lookups never replace it.
    m_titleTouched = true;
    // Counts the saved address as already looked up: autofill() skips it as long as the link has a
    // site name or icon path.
    m_lastFetchedUrl = link.url;
    m_metadata = LinkMetadata{link.websiteName, link.faviconUrl, link.faviconPath};
    emit loaded();
    emit urlChanged();
    emit titleChanged();
    emit descriptionChanged();
    emit favoriteChanged();
    emit metadataChanged();
}

void LinkFormController::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    // Starting a running timer restarts it: changes at 0, 300 and 600 ms give one lookup, at 1300
    // ms.
    if (!m_closed)
        m_timer.start();
}

void LinkFormController::editTitle(const QString &text)
{
    // Equal text still passes while the title is untouched, so confirming a looked-up title makes
    // it the user's own. Clearing the field counts as touching it too.
    if (text == m_title && m_titleTouched)
        return;
    m_title = text;
    m_titleTouched = true;
    emit titleChanged();
}

void LinkFormController::setDescription(const QString &text)
{
    if (text == m_description)
        return;
    m_description = text;
    emit descriptionChanged();
}

void LinkFormController::setFavorite(bool favorite)
{
    if (favorite == m_favorite)
        return;
    m_favorite = favorite;
    emit favoriteChanged();
}

void LinkFormController::setFetching(bool on)
{
    if (on == m_fetching)
        return;
    m_fetching = on;
    emit fetchingChanged();
}

void LinkFormController::setSaving(bool on)
{
    if (on == m_saving)
        return;
    m_saving = on;
    emit savingChanged();
}

void LinkFormController::setMetadata(const LinkMetadata &metadata)
{
    if (metadata == m_metadata)
        return;
    m_metadata = metadata;
    emit metadataChanged();
}

void LinkFormController::close()
{
    m_closed = true;
    m_timer.stop();
}

// Runs when typing pauses. It ends without a lookup for empty text, for an address whose data is
// already at hand, and for text that gives no launch URI.
void LinkFormController::autofill()
{
    if (m_closed)
        return;
    const QString text = m_url.trimmed();
    if (text.isEmpty()) {
        setMetadata(LinkMetadata::empty());
        // Nothing answers for an empty field any more.
        setFetching(false);
        return;
    }
    // A site name or an icon path is enough; an icon URL alone is not. After a lookup that found
    // neither, the same address may be looked up again.
    const bool known = (m_metadata.websiteName && !m_metadata.websiteName->isEmpty())
                       || (m_metadata.faviconPath && !m_metadata.faviconPath->isEmpty());
    if (text == m_lastFetchedUrl && known)
        return;
    if (!toLaunchUri(text)) {
        // The metadata stays; a lookup still running was for other text and
        // will be dropped, so its indicator ends here.
        setFetching(false);
        return;
    }
    MetadataService *metadata = metadataService();
    if (!metadata)
        return;
    // All three are set before the fetch starts, because a coroutine that finishes without
    // suspending applies its result inside the call, and a later reset would wipe it.
    m_lastFetchedUrl = text;
    setFetching(true);
    setMetadata(LinkMetadata::empty());
    runFetch(QPointer<LinkFormController>(this), metadata, text);
}

// The text is taken by value because the coroutine outlives the caller's local string.
QCoro::Task<> LinkFormController::runFetch(QPointer<LinkFormController> self, MetadataService *metadata, QString text)
{
    LinkMetadata result;
    try {
        auto task = metadata->fetch(text);
        result = co_await task;
    } catch (...) {
        // A failed lookup becomes an empty result and still goes through applyResult(), which ends
        // the fetching indicator.
        result = LinkMetadata::empty();
    }
    if (self)
        self->applyResult(text, result);
}

void LinkFormController::applyResult(const QString &fetchedText, const LinkMetadata &result)
{
    if (m_closed)
        return;
    // Both sides are trimmed, so a space added after the address does not discard the result,
    // while any other edit does.
    if (m_url.trimmed() != fetchedText)
        return;
    setFetching(false);
    setMetadata(result);
    if (!m_titleTouched && result.websiteName && !result.websiteName->isEmpty()) {
        // Set directly instead of through editTitle(): the title stays untouched, and a lookup for
        // another address may replace it.
        m_title = *result.websiteName;
        emit titleChanged();
    }
}

// Ignored while a save, a duplicate check or the duplicate question is pending. Both errors are
// set anew each time, so a corrected field loses its old message, and a title of only spaces
// counts as empty.
void LinkFormController::save()
{
    if (m_saving || m_checking || m_askingDuplicate || m_closed)
        return;
    const Draft draft{m_title.trimmed(), m_url.trimmed(), m_description.trimmed()};
    m_titleError = draft.title.isEmpty() ? tr("Title can't be empty") : QString();
    m_urlError = draft.url.isEmpty() ? tr("URL can't be empty") : QString();
    emit errorsChanged();
    if (draft.title.isEmpty() || draft.url.isEmpty())
        return;
    LinkService *links = linkService();
    if (!links)
        return;
    if (m_editing) {
        setSaving(true);
        runUpdate(QPointer<LinkFormController>(this), links, m_linkId, draft, m_favorite, m_metadata);
        return;
    }
    // Set before the call, since the check may finish inside it and clear the flag again.
    m_checking = true;
    runDuplicateCheck(QPointer<LinkFormController>(this), links, m_categoryId, draft);
}

QCoro::Task<> LinkFormController::runDuplicateCheck(QPointer<LinkFormController> self, LinkService *links,
                                                    QString categoryId, Draft draft)
{
    std::optional<Link> duplicate;
    std::exception_ptr error;
    try {
        auto task = links->findDuplicateInCategory(categoryId, draft.url);
        duplicate = co_await task;
    } catch (...) {
        // Kept for later, so that the test for a gone or closed form comes before any error is
        // reported.
        error = std::current_exception();
    }
    if (!self || self->m_closed)
        co_return;
    self->m_checking = false;
    if (error) {
        self->finishWithError(error);
        co_return;
    }
    if (duplicate) {
        // The flag and the draft must be in place before the signal: a handler may call
        // answerDuplicate() at once, and that does nothing unless the flag is set.
        self->m_askingDuplicate = true;
        self->m_pendingDraft = draft;
        emit self->duplicateFound();
        co_return;
    }
    self->createNow(draft);
}

// The flag is cleared first, so a second answer has no effect. Declining drops the draft and
// leaves the form open for another save().
void LinkFormController::answerDuplicate(bool addAnyway)
{
    if (!m_askingDuplicate)
        return;
    m_askingDuplicate = false;
    const Draft draft = m_pendingDraft;
    m_pendingDraft = {};
    if (addAnyway && !m_closed)
        createNow(draft);
}

// The texts come from the draft taken in save(), but category and metadata are read now, so a
// lookup that ended during the duplicate question still counts.
void LinkFormController::createNow(const Draft &draft)
{
    LinkService *links = linkService();
    if (!links)
        return;
    setSaving(true);
    runCreate(QPointer<LinkFormController>(this), links, m_categoryId, draft, m_metadata);
}

QCoro::Task<> LinkFormController::runCreate(QPointer<LinkFormController> self, LinkService *links,
                                            QString categoryId, Draft draft, LinkMetadata metadata)
{
    // A new link without a description has none, not an empty one.
    const std::optional<QString> description =
        draft.description.isEmpty() ? std::nullopt : std::optional<QString>(draft.description);
    try {
        auto task = links->create(categoryId, draft.title, draft.url, description, metadata.websiteName,
                                  metadata.faviconUrl, metadata.faviconPath);
        co_await task;
    } catch (...) {
        if (self)
            self->finishWithError(std::current_exception());
        co_return;
    }
    if (self)
        emit self->saved();
}

// Closing the form does not stop a running update; only the signals are left out once the form is
// destroyed. The service is used again after the first wait, so it must live until the task ends.
QCoro::Task<> LinkFormController::runUpdate(QPointer<LinkFormController> self, LinkService *links, QString id,
                                            Draft draft, bool favorite, LinkMetadata metadata)
{
    try {
        // An edited description is kept as typed, also when it is empty.
        auto update = links->update(id, draft.title, favorite, draft.url, draft.description);
        co_await update;
        // Written every time, so a changed address never keeps the old site's
        // name and icon.
        auto apply = links->applyMetadata(id, metadata.websiteName, metadata.faviconUrl, metadata.faviconPath);
        co_await apply;
    } catch (...) {
        if (self)
            self->finishWithError(std::current_exception());
        co_return;
    }
    if (self)
        emit self->saved();
}

// Rethrows the stored exception to sort it by type: a DomainException supplies its own message,
// anything else gets the general one. Saving is switched off before failed() goes out, so a
// handler may save again.
void LinkFormController::finishWithError(std::exception_ptr error)
{
    setSaving(false);
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const DomainException &e) {
        message = e.message();
    } catch (...) {
        message = tr("Something went wrong");
    }
    emit failed(message);
}

/*
 * Carries one outside link through the capture screen, from start() to a single answer for whoever
 * handed it over. start() takes the waiting capture, resets the state and begins the page lookup;
 * choosing a category begins a duplicate check, and save() either asks about a duplicate or writes
 * the link. The slow steps are static coroutines that hold a QPointer and their own copies of the
 * inputs, and after waiting they check that the controller still exists and that their generation
 * or ticket still counts. close(), the destructor and the next start() send the answer for a
 * capture that was left without one.
 */
#include "features/capture/presentation/capture_controller.h"

#include "core/context/engine_context.h"
#include "core/errors/domain_exception.h"
#include "core/utils/url_helpers.h"
#include "features/capture/application/pending_capture_controller.h"
#include "features/capture/domain/metadata_service.h"
#include "features/capture/presentation/capture_context.h"
#include "features/categories/application/category_service.h"
#include "features/links/application/link_service.h"

#include <QCoreApplication>

namespace {

// Must be given a real exception, as its callers do from inside a catch block: rethrowing a null
// pointer is undefined. Only a DomainException's own text is shown to the user; anything else
// becomes the general message.
QString messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const DomainException &e) {
        return e.message();
    } catch (...) {
        return QCoreApplication::translate("CaptureController", "Something went wrong");
    }
}

} // namespace

CaptureController::CaptureController(QObject *parent) : QObject(parent) { }

CaptureController::CaptureController(PendingCaptureController &pending, MetadataService &metadata, LinkService &links,
                                     CategoryService &categories, QObject *parent)
    : QObject(parent), m_pending(&pending), m_metadataService(&metadata), m_links(&links), m_categories(&categories)
{
}

CaptureController::~CaptureController()
{
    m_closed = true;
    answerAsLeft();
}

bool CaptureController::resolveServices()
{
    // Services given to the constructor or found by an earlier start() are kept. m_pending is a
    // QPointer and turns null when its object is destroyed, which leads to a new lookup in the
    // context.
    if (m_pending && m_links)
        return true;
    const CaptureContext *context = EngineContext::of<CaptureContext>(this);
    if (!context || !context->ready())
        return false;
    m_pending = context->services().pendingCapture;
    m_metadataService = context->services().metadata;
    m_links = context->services().links;
    m_categories = context->services().categories;
    return m_pending && m_links;
}

bool CaptureController::start()
{
    // Has to come first: the answer for the previous capture is built from m_capture,
    // m_declinedDuplicate and m_lastFailure, which are reset below.
    answerAsLeft();
    // Makes lookups, saves and category creations of the earlier capture stale. Without the new
    // number, clearing m_closed on the next line would let their late results in again.
    ++m_generation;
    m_closed = false;
    m_capture.reset();
    if (resolveServices())
        m_capture = m_pending->value();
    m_answered = false;
    m_declinedDuplicate = false;
    m_lastFailure.clear();
    // A title given with the capture (the browser's tab) is the user's
    // starting text: the page lookup then only brings the icon.
    m_title = m_capture ? m_capture->title : QString();
    // An empty title leaves this false, so the lookup may fill the title in; with a given title
    // such as "Tab" applyResult() leaves it alone.
    m_titleTouched = !m_title.isEmpty();
    m_titleError.clear();
    m_categoryId.clear();
    m_categoryChosen = false;
    m_metadata = LinkMetadata::empty();
    m_duplicate = false;
    m_saving = false;
    m_askingDuplicate = false;
    m_categoryError.clear();
    m_creatingCategory = false;
    m_loading = hasUrl() && m_metadataService;
    // The signals follow the resets, so a handler that reads several properties at once does not
    // mix the old capture with the new one. They are sent even when there is nothing to capture.
    emit started();
    emit titleChanged();
    emit titleErrorChanged();
    emit categoryChanged();
    emit metadataChanged();
    emit duplicateChanged();
    emit savingChanged();
    emit loadingChanged();
    emit categoryErrorChanged();
    emit creatingCategoryChanged();
    if (!hasUrl())
        return false;
    // Started after the signals because a lookup that finishes without waiting applies its result
    // inside this call, and its changes must not be overwritten by the resets.
    if (m_loading)
        runFetch(QPointer<CaptureController>(this), m_metadataService, m_capture->url, m_generation);
    // Goes through selectCategory(), so the preferred category counts as chosen and
    // proposeCategory() can't replace it.
    if (m_capture->preferredCategoryId && !m_capture->preferredCategoryId->isEmpty())
        selectCategory(*m_capture->preferredCategoryId);
    return true;
}

void CaptureController::releasePending()
{
    // m_capture itself is kept: the address, saving and the final answer still need it after the
    // router was let go.
    if (m_pending && m_capture)
        m_pending->clearIf(*m_capture);
}

bool CaptureController::hasNextCapture() const
{
    return m_pending && m_pending->hasPending();
}

void CaptureController::editTitle(const QString &text)
{
    // The same text still counts as an edit the first time, so confirming a title fixes it against
    // a later lookup result.
    if (text == m_title && m_titleTouched)
        return;
    m_title = text;
    m_titleTouched = true;
    emit titleChanged();
    if (!m_titleError.isEmpty() && !text.trimmed().isEmpty()) {
        m_titleError.clear();
        emit titleErrorChanged();
    }
}

void CaptureController::selectCategory(const QString &id)
{
    if (id.isEmpty() || m_closed)
        return;
    m_categoryId = id;
    m_categoryChosen = true;
    // The refusal concerned the category selected before; kept, it would report a duplicate in a
    // category where none was declined.
    m_declinedDuplicate = false;
    emit categoryChanged();
    checkDuplicate();
}

void CaptureController::proposeCategory(const QString &id)
{
    if (m_categoryChosen || !m_categoryId.isEmpty())
        return;
    selectCategory(id);
}

void CaptureController::checkDuplicate()
{
    if (!hasUrl() || m_categoryId.isEmpty() || !m_links)
        return;
    // With categories A, B and A again selected, the first answer for A names the right category
    // but carries ticket 1 while 3 is current, so it is dropped. No generation is needed: start()
    // clears the category, and selecting one for the new capture draws a higher ticket.
    runDuplicateCheck(QPointer<CaptureController>(this), m_links, m_categoryId, m_capture->url, ++m_checkTicket);
}

QCoro::Task<> CaptureController::runDuplicateCheck(QPointer<CaptureController> self, LinkService *links,
                                                   QString categoryId, QString url, quint64 ticket)
{
    std::optional<Link> found;
    try {
        auto task = links->findDuplicateInCategory(categoryId, url);
        found = co_await task;
    } catch (...) {
        // Without an answer there is nothing to warn about; saving still
        // reports any real problem.
        found.reset();
    }
    // Only the answer for the category selected last counts.
    if (!self || self->m_closed || ticket != self->m_checkTicket || categoryId != self->m_categoryId)
        co_return;
    self->setDuplicate(found.has_value());
}

QCoro::Task<> CaptureController::runFetch(QPointer<CaptureController> self, MetadataService *metadata, QString url,
                                          quint64 generation)
{
    LinkMetadata result;
    try {
        auto task = metadata->fetch(url);
        result = co_await task;
    } catch (...) {
        // A failed lookup takes the same path as an empty one, so loading ends and the title still
        // gets its fallback.
        result = LinkMetadata::empty();
    }
    if (self && self->current(generation))
        self->applyResult(result);
}

void CaptureController::applyResult(const LinkMetadata &result)
{
    setLoading(false);
    if (!(result == m_metadata)) {
        m_metadata = result;
        emit metadataChanged();
    }
    if (m_titleTouched)
        return;
    // A page that has no title, answers an error or cannot be reached
    // leaves its host as the title, as quillbox-cli does, so Save works
    // without typing one.
    const bool named = result.websiteName && !result.websiteName->trimmed().isEmpty();
    // A page name wins; without one, an empty title becomes the host and any other title stays.
    // The page name is stored untrimmed, since save() and createNow() trim the title themselves.
    const QString proposed = named ? *result.websiteName : m_title.isEmpty() ? linkHost(url()) : m_title;
    if (m_title != proposed) {
        m_title = proposed;
        emit titleChanged();
    }
}

void CaptureController::save()
{
    // Blocks a second save while a write is running or the duplicate question is open, and ensures
    // the capture and link service that createNow() dereferences.
    if (m_saving || m_askingDuplicate || m_closed || m_categoryId.isEmpty() || !hasUrl() || !m_links)
        return;
    const QString title = m_title.trimmed();
    m_titleError = title.isEmpty() ? tr("Title can't be empty") : QString();
    emit titleErrorChanged();
    if (title.isEmpty())
        return;
    if (m_duplicate) {
        // Set before the signal, because a handler may call answerDuplicate() directly, and that
        // ignores answers while no question is open.
        m_askingDuplicate = true;
        emit duplicateQuestion();
        return;
    }
    createNow();
}

void CaptureController::answerDuplicate(bool addAnyway)
{
    if (!m_askingDuplicate)
        return;
    m_askingDuplicate = false;
    if (addAnyway && !m_closed)
        createNow();
    else
        m_declinedDuplicate = true;
}

void CaptureController::createNow()
{
    setSaving(true);
    // The metadata is copied as it stands now; an icon found after this point does not reach the
    // saved link.
    runCreate(QPointer<CaptureController>(this), m_links, m_categoryId, m_title.trimmed(), m_capture->url,
              m_capture->description, m_metadata, m_generation);
}

QCoro::Task<> CaptureController::runCreate(QPointer<CaptureController> self, LinkService *links, QString categoryId,
                                           QString title, QString url, QString description, LinkMetadata metadata,
                                           quint64 generation)
{
    try {
        auto task = links->create(categoryId, title, url,
                                  description.isEmpty() ? std::nullopt : std::optional<QString>(description),
                                  metadata.websiteName, metadata.faviconUrl, metadata.faviconPath);
        co_await task;
    } catch (...) {
        const QString message = messageOf(std::current_exception());
        if (self && self->current(generation)) {
            self->setSaving(false);
            // The waiting party isn't told yet, because the user can try again. The message is
            // sent only if the screen is left without a later success.
            self->m_lastFailure = message;
            emit self->failed(message);
        }
        co_return;
    }
    // Compares the generation alone, not m_closed, so a write that finishes after close() still
    // emits saved(), while one from before a new start() does not.
    if (!self || generation != self->m_generation)
        co_return;
    // Written: a lookup still under way for this capture is of no use now.
    self->m_closed = true;
    // Sent before the signal, so that a handler which calls close() or start() finds the capture
    // already answered and does not report it as cancelled. m_saving stays on until the next
    // start().
    self->answerOnce(CaptureAnswer{CaptureAnswer::Status::Saved});
    emit self->saved();
}

void CaptureController::createCategory(const QString &name)
{
    if (m_creatingCategory || !m_categories)
        return;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        setCategoryError(tr("Name can't be empty"));
        return;
    }
    setCategoryError(QString());
    m_creatingCategory = true;
    emit creatingCategoryChanged();
    runCreateCategory(QPointer<CaptureController>(this), m_categories, trimmed, m_generation);
}

void CaptureController::clearCategoryError()
{
    setCategoryError(QString());
}

QCoro::Task<> CaptureController::runCreateCategory(QPointer<CaptureController> self, CategoryService *categories,
                                                   QString name, quint64 generation)
{
    QString id;
    QString error;
    try {
        auto task = categories->create(name);
        const Category created = co_await task;
        id = created.id;
    } catch (...) {
        error = messageOf(std::current_exception());
    }
    // A result arriving after close() or a new start() is dropped here, but the category has been
    // created all the same.
    if (!self || !self->current(generation))
        co_return;
    self->m_creatingCategory = false;
    emit self->creatingCategoryChanged();
    if (!error.isEmpty()) {
        self->setCategoryError(error);
        co_return;
    }
    // Selected before the signal, so a handler of categoryCreated() already sees it as the current
    // category.
    self->selectCategory(id);
    emit self->categoryCreated(id);
}

void CaptureController::close()
{
    m_closed = true;
    setLoading(false);
    answerAsLeft();
}

void CaptureController::setCategoryName(const QString &name)
{
    if (name == m_categoryName)
        return;
    m_categoryName = name;
    emit categoryNameChanged();
}

void CaptureController::answerOnce(const CaptureAnswer &answer)
{
    if (m_answered || !m_capture || !m_pending)
        return;
    // Marked before calling out, so that if answer() leads back here, no second answer is sent.
    m_answered = true;
    m_pending->answer(*m_capture, answer);
}

void CaptureController::answerAsLeft()
{
    if (m_answered || !m_capture)
        return;
    // The order decides when several apply. A failed save followed by a declined duplicate reports
    // Duplicate; if another category is then selected, the refusal is cleared and the earlier
    // failure is reported, since only start() clears it.
    if (m_declinedDuplicate)
        answerOnce(CaptureAnswer{CaptureAnswer::Status::Duplicate, m_categoryName});
    else if (!m_lastFailure.isEmpty())
        answerOnce(CaptureAnswer{CaptureAnswer::Status::Error, {}, m_lastFailure});
    else
        answerOnce(CaptureAnswer{CaptureAnswer::Status::Cancelled});
}

void CaptureController::setLoading(bool on)
{
    // Like the setters below, signals only a real change, so callers may set the value without
    // checking it first.
    if (on == m_loading)
        return;
    m_loading = on;
    emit loadingChanged();
}

void CaptureController::setSaving(bool on)
{
    if (on == m_saving)
        return;
    m_saving = on;
    emit savingChanged();
}

void CaptureController::setDuplicate(bool on)
{
    if (on == m_duplicate)
        return;
    m_duplicate = on;
    emit duplicateChanged();
}

void CaptureController::setCategoryError(const QString &text)
{
    if (text == m_categoryError)
        return;
    m_categoryError = text;
    emit categoryErrorChanged();
}

QString CaptureController::displayUrl() const
{
    // The leading :: is needed: inside the class the plain name finds this method, which takes no
    // argument, instead of the free function.
    return ::displayUrl(url());
}

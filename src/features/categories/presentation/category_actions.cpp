/*
 * Carries out category actions for QML: it takes ids and an optional callback, calls the category
 * service and shows failures as app messages. Most operations pass through runAnswering, which
 * obtains the ready context, awaits the operation and hands its success to the callback; reporting
 * sits around the service call and turns exceptions into false. Services come and go with the
 * library, so each entry point asks context() afresh, and attach renews the first-run connection
 * whenever the services change.
 */
#include "features/categories/presentation/category_actions.h"

#include "core/context/engine_context.h"
#include "core/controls/app_messages.h"
#include "core/errors/domain_exception.h"
#include "core/l10n/app_localizations.h"
#include "core/platform/clipboard_text.h"
#include "features/capture/application/quick_add_from_clipboard.h"
#include "features/capture/domain/capture_text.h"
#include "features/categories/application/category_service.h"
#include "features/categories/presentation/categories_context.h"
#include "features/first_run/application/first_run_controller.h"
#include "features/bulk_actions/application/selection_controllers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlEngine>

namespace {
void showError(const QString &message)
{
    // Without an AppMessages instance the text is dropped.
    if (AppMessages *messages = AppMessages::instance())
        messages->show(message);
}

// Runs one service call, turning its failure into the message the user sees.
template <class F>
QCoro::Task<bool> reporting(F call)
{
    try {
        // The closure is a by-value parameter, so it stays in this coroutine's frame until the
        // awaited task ends. It is called inside the try, so an exception thrown while starting is
        // caught like one thrown later.
        auto running = call();
        co_await running;
        co_return true;
    } catch (const DomainException &e) {
        showError(e.message());
    } catch (...) {
        showError(QCoreApplication::translate("CategoryActions", "Something went wrong"));
    }
    co_return false;
}

// Announces a finished move to Trash and offers an undo that restores the category by its id.
void showTrashed(CategoriesContext &context, const QString &id)
{
    AppMessages *messages = AppMessages::instance();
    if (!messages)
        return;
    // The undo can be chosen long after this function returned. By then the context may be
    // destroyed or its library closed, so the action checks both and does nothing in either case.
    QPointer<CategoriesContext> alive(&context);
    messages->show(QCoreApplication::translate("CategoryActions", "Category moved to Trash"),
                   AppMessageTone::neutral, QCoreApplication::translate("CategoryActions", "Undo"), [alive, id] {
                       if (!alive || !alive->ready())
                           return;
                       // The lambda captures nothing and takes what it needs as parameters,
                       // because parameters are copied into the coroutine frame while captures
                       // would vanish with the closure when this handler returns.
                       auto restoring = [](CategoryService *service, QString id) -> QCoro::Task<> {
                           auto call = [&]() -> QCoro::Task<> {
                               auto task = service->restore(id);
                               co_await task;
                           };
                           auto reported = reporting(call);
        co_await reported;
                       };
                       // The task is not awaited; a QCoro coroutine runs on after its task object
                       // is dropped.
                       restoring(alive->services().categories, id);
                   });
}
} // namespace

CategoryActions::CategoryActions(QQmlEngine *engine)
    : QObject(nullptr), m_context(EngineContext::obtain<CategoriesContext>(engine))
{
    if (m_context)
        connect(m_context, &CategoriesContext::changed, this, &CategoryActions::attach);
    // Raised for any clipboard change, whether or not the new content holds a link;
    // clipboardHasLink reads the content when asked.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &CategoryActions::clipboardChanged);
    // The services may already be set by now, in which case no `changed` signal would announce
    // them.
    attach();
}

bool CategoryActions::clipboardHasLink() const
{
    SystemClipboardText clipboard;
    const std::optional<QString> text = clipboard.read();
    return text && uriFromSharedText(*text).has_value();
}

CategoryActions *CategoryActions::create(QQmlEngine *engine, QJSEngine *)
{
    // Created without a parent, as the QML engine takes ownership of a singleton that its factory
    // function returns.
    return new CategoryActions(engine);
}

void CategoryActions::attach()
{
    // Runs on every change of services, so the previous connection goes first; otherwise the same
    // controller could be connected twice and each change be signalled twice.
    disconnect(m_firstRunConnection);
    if (CategoriesContext *c = context(); c && c->services().firstRun)
        m_firstRunConnection = connect(c->services().firstRun, &FirstRunController::changed, this,
                                       &CategoryActions::welcomeChanged);
    // Sent even without a controller, since welcomeDismissed also changes its answer when services
    // appear or vanish.
    emit welcomeChanged();
}

CategoriesContext *CategoryActions::context() const
{
    // A returned context has its category service set. The other services can still be null, so
    // callers check those they use.
    return m_context && m_context->ready() ? m_context.data() : nullptr;
}

bool CategoryActions::welcomeDismissed() const
{
    CategoriesContext *c = context();
    // With no open library or no first-run controller the welcome counts as dismissed, which keeps
    // welcomeDue false.
    return !c || !c->services().firstRun || c->services().firstRun->isDismissed();
}

bool CategoryActions::welcomeDue(bool topLevelLoaded, int topLevelCount) const
{
    // A count of 0 means an empty library only once the top level is loaded: (false, 0) gives
    // false, while (true, 0) gives true unless the welcome was dismissed.
    return topLevelLoaded && topLevelCount == 0 && !welcomeDismissed();
}

void CategoryActions::dismissWelcome()
{
    if (CategoriesContext *c = context(); c && c->services().firstRun)
        c->services().firstRun->skip();
}

void CategoryActions::answer(const QJSValue &done, const QJSValue &value)
{
    // The callback is optional: anything that is not a function is ignored.
    if (!done.isCallable())
        return;
    QJSValue callback = done;
    callback.call({value});
}

void CategoryActions::registerOpen(const QString &id)
{
    CategoriesContext *c = context();
    if (!c || id.isEmpty())
        return;
    auto run = [](CategoryService *service, QString id) -> QCoro::Task<> {
        try {
            auto task = service->registerOpen(id);
            co_await task;
        } catch (...) {
            // Only the recent-categories order depends on it.
        }
    };
    run(c->services().categories, id);
}

void CategoryActions::setPinned(const QString &id, bool pinned)
{
    CategoriesContext *c = context();
    if (!c)
        return;
    // As in the undo action, this lambda has no captures, so the coroutine keeps its own copies
    // after setPinned returns. The outcome is not answered to QML; a failure shows up only as a
    // message.
    auto run = [](CategoryService *service, QString id, bool pinned) -> QCoro::Task<> {
        auto call = [&]() -> QCoro::Task<> {
            auto task = service->setPinned(id, pinned);
            co_await task;
        };
        auto reported = reporting(call);
        co_await reported;
    };
    run(c->services().categories, id, pinned);
}

QCoro::Task<bool> CategoryActions::moveTo(CategoriesContext &context, QString id, QString targetId)
{
    auto call = [&]() -> QCoro::Task<> {
        // QML passes an empty text for the top level, which becomes no parent here.
        std::optional<QString> target = targetId.isEmpty() ? std::nullopt : std::optional<QString>(targetId);
        auto task = context.services().categories->move(id, target);
        co_await task;
    };
    auto reported = reporting(call);
    const bool ok = co_await reported;
    co_return ok;
}

QCoro::Task<bool> CategoryActions::trash(CategoriesContext &context, QString id)
{
    auto call = [&]() -> QCoro::Task<> {
        auto task = context.services().categories->deleteToTrash(id);
        co_await task;
    };
    auto reported = reporting(call);
    const bool ok = co_await reported;
    // The undo is offered only after success; on failure reporting has already shown its own
    // message.
    if (ok)
        showTrashed(context, id);
    co_return ok;
}

QCoro::Task<bool> CategoryActions::trashAfterMovingContents(CategoriesContext &context, QString id, QString targetId)
{
    auto call = [&]() -> QCoro::Task<> {
        // Moving the contents and deleting are one service call, so a failure in either part gives
        // a single message and no undo.
        auto task = context.services().categories->moveContentsThenDelete(id, targetId);
        co_await task;
    };
    auto reported = reporting(call);
    const bool ok = co_await reported;
    if (ok)
        showTrashed(context, id);
    co_return ok;
}

// Runs one operation and answers `done` with whether it succeeded (failures
// were already shown), unless this object went away meanwhile.
QCoro::Task<> CategoryActions::runAnswering(std::function<QCoro::Task<bool>(CategoriesContext &)> operation,
                                            QJSValue done)
{
    // The QML engine may destroy this object while the operation is suspended, so it is checked
    // again before answering.
    QPointer<CategoryActions> self(this);
    CategoriesContext *c = context();
    bool ok = false;
    if (c) {
        // `operation` is a by-value parameter and so lives in this frame while its task runs. The
        // lambda in restore is itself a coroutine and depends on that for its captured id. With no
        // ready context the operation is skipped and `done` gets false, without a message.
        auto task = operation(*c);
        ok = co_await task;
    }
    if (self)
        answer(done, QJSValue(ok));
}

void CategoryActions::move(const QString &id, const QString &targetId, const QJSValue &done)
{
    runAnswering([id, targetId](CategoriesContext &s) { return moveTo(s, id, targetId); }, done);
}


void CategoryActions::deletionImpact(const QString &id, const QJSValue &done)
{
    runImpact(id, done);
}

QCoro::Task<> CategoryActions::runImpact(QString id, QJSValue done)
{
    QPointer<CategoryActions> self(this);
    CategoriesContext *c = context();
    // Stays empty when no library is open or the call fails. The callback then gets undefined,
    // which differs from an object with subs 0 and links 0 for an empty category.
    std::optional<DeletionImpact> impact;
    if (c) {
        auto call = [&]() -> QCoro::Task<> {
            auto task = c->services().categories->deletionImpact(id);
            impact = co_await task;
        };
        auto reported = reporting(call);
        co_await reported;
    }
    if (!self)
        co_return;
    QJSEngine *engine = qjsEngine(this);
    if (!impact || !engine) {
        answer(done, QJSValue(QJSValue::UndefinedValue));
        co_return;
    }
    QJSValue value = engine->newObject();
    // QJSValue has no constructor for 64-bit integers, hence the conversion to int, the type
    // impactMessage takes as well.
    value.setProperty(QStringLiteral("subs"), static_cast<int>(impact->subcategoryCount));
    value.setProperty(QStringLiteral("links"), static_cast<int>(impact->linkCount));
    answer(done, value);
}

void CategoryActions::deleteToTrash(const QString &id, const QJSValue &done)
{
    runAnswering([id](CategoriesContext &s) { return trash(s, id); }, done);
}


void CategoryActions::moveContentsThenDelete(const QString &id, const QString &targetId, const QJSValue &done)
{
    runAnswering([id, targetId](CategoriesContext &s) { return trashAfterMovingContents(s, id, targetId); }, done);
}


void CategoryActions::restore(const QString &id, const QJSValue &done)
{
    runAnswering(
        [id](CategoriesContext &s) -> QCoro::Task<bool> {
            // The inner closure is what reporting runs, so an exception from the service ends as a
            // message and false instead of leaving runAnswering before `done` is called.
            auto call = [&s, id]() -> QCoro::Task<> {
                auto task = s.services().categories->restore(id);
                co_await task;
            };
            auto reported = reporting(call);
            co_return co_await reported;
        },
        done);
}


bool CategoryActions::quickAddFromClipboard(const QString &preferredCategoryId)
{
    CategoriesContext *c = context();
    // Returns false silently here; the message below is kept for a search that ran and found no
    // link.
    if (!c || !c->services().pendingCapture)
        return false;
    SystemClipboardText clipboard;
    const ClipboardTextReader read = [&clipboard] { return clipboard.read(); };
    const std::optional<QString> preferred =
        preferredCategoryId.isEmpty() ? std::nullopt : std::optional<QString>(preferredCategoryId);
    // The leading :: selects the free function; without it the name would resolve to this method.
    const bool found = ::quickAddFromClipboard(read, *c->services().pendingCapture, preferred);
    if (!found)
        showError(tr("No link found on the clipboard"));
    return found;
}

QString CategoryActions::impactMessage(const QString &name, int subs, int links)
{
    return AppLocalizations::deleteCategoryImpactMessage(name, subs, links);
}

SelectionController *CategoryActions::selection(const QString &scopeKey) const
{
    CategoriesContext *c = context();
    if (!c || !c->services().selections || scopeKey.isEmpty())
        return nullptr;
    SelectionController *controller = c->services().selections->forScope(scopeKey);
    // An object handed to QML from a method and having no parent would otherwise belong to the
    // JavaScript engine, whose garbage collector could delete a controller the selections still
    // use.
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    return controller;
}

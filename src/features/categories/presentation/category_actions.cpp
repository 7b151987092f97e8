#include "features/categories/presentation/category_actions.h"

#include "app/app_host.h"
#include "app/app_services.h"
#include "core/controls/app_messages.h"
#include "core/errors/domain_exception.h"
#include "core/l10n/app_localizations.h"
#include "core/platform/clipboard_text.h"
#include "features/capture/application/quick_add_from_clipboard.h"
#include "features/first_run/application/first_run_controller.h"
#include "features/bulk_actions/application/selection_controllers.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace {
void showError(const QString &message)
{
    if (AppMessages *messages = AppMessages::instance())
        messages->show(message);
}

// Runs one service call, turning its failure into the message the user sees.
template <class F>
QCoro::Task<bool> reporting(F call)
{
    try {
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

void showTrashed(AppServices &services, const QString &id)
{
    AppMessages *messages = AppMessages::instance();
    if (!messages)
        return;
    QPointer<AppServices> alive(&services);
    messages->show(QCoreApplication::translate("CategoryActions", "Category moved to Trash"),
                   AppMessageTone::neutral, QCoreApplication::translate("CategoryActions", "Undo"), [alive, id] {
                       if (!alive)
                           return;
                       auto restoring = [](QPointer<AppServices> services, QString id) -> QCoro::Task<> {
                           auto call = [&]() -> QCoro::Task<> {
                               auto task = services->categoryService().restore(id);
                               co_await task;
                           };
                           auto reported = reporting(call);
        co_await reported;
                       };
                       restoring(alive, id);
                   });
}
} // namespace

CategoryActions::CategoryActions(QObject *parent) : QObject(parent)
{
    if (AppServices *s = services())
        connect(&s->firstRun(), &FirstRunController::changed, this, &CategoryActions::welcomeChanged);
}

AppServices *CategoryActions::services() const
{
    AppHost *host = AppHost::instance();
    return host ? host->services() : nullptr;
}

bool CategoryActions::welcomeDismissed() const
{
    AppServices *s = services();
    return !s || s->firstRun().isDismissed();
}

bool CategoryActions::welcomeDue(bool topLevelLoaded, int topLevelCount) const
{
    return topLevelLoaded && topLevelCount == 0 && !welcomeDismissed();
}

void CategoryActions::dismissWelcome()
{
    if (AppServices *s = services())
        s->firstRun().skip();
}

void CategoryActions::answer(const QJSValue &done, const QJSValue &value)
{
    if (!done.isCallable())
        return;
    QJSValue callback = done;
    callback.call({value});
}

void CategoryActions::registerOpen(const QString &id)
{
    AppServices *s = services();
    if (!s || id.isEmpty())
        return;
    auto run = [](QPointer<AppServices> services, QString id) -> QCoro::Task<> {
        try {
            auto task = services->categoryService().registerOpen(id);
            co_await task;
        } catch (...) {
            // Only the recent-categories order depends on it.
        }
    };
    run(QPointer<AppServices>(s), id);
}

void CategoryActions::setPinned(const QString &id, bool pinned)
{
    AppServices *s = services();
    if (!s)
        return;
    auto run = [](QPointer<AppServices> services, QString id, bool pinned) -> QCoro::Task<> {
        auto call = [&]() -> QCoro::Task<> {
            auto task = services->categoryService().setPinned(id, pinned);
            co_await task;
        };
        auto reported = reporting(call);
        co_await reported;
    };
    run(QPointer<AppServices>(s), id, pinned);
}

QCoro::Task<bool> CategoryActions::moveTo(AppServices &services, QString id, QString targetId)
{
    auto call = [&]() -> QCoro::Task<> {
        std::optional<QString> target = targetId.isEmpty() ? std::nullopt : std::optional<QString>(targetId);
        auto task = services.categoryService().move(id, target);
        co_await task;
    };
    auto reported = reporting(call);
    const bool ok = co_await reported;
    co_return ok;
}

QCoro::Task<bool> CategoryActions::trash(AppServices &services, QString id)
{
    auto call = [&]() -> QCoro::Task<> {
        auto task = services.categoryService().deleteToTrash(id);
        co_await task;
    };
    auto reported = reporting(call);
    const bool ok = co_await reported;
    if (ok)
        showTrashed(services, id);
    co_return ok;
}

QCoro::Task<bool> CategoryActions::trashAfterMovingContents(AppServices &services, QString id, QString targetId)
{
    auto call = [&]() -> QCoro::Task<> {
        auto task = services.categoryService().moveContentsThenDelete(id, targetId);
        co_await task;
    };
    auto reported = reporting(call);
    const bool ok = co_await reported;
    if (ok)
        showTrashed(services, id);
    co_return ok;
}

// Runs one operation and answers `done` with whether it succeeded (failures
// were already shown), unless this object went away meanwhile.
QCoro::Task<> CategoryActions::runAnswering(std::function<QCoro::Task<bool>(AppServices &)> operation, QJSValue done)
{
    QPointer<CategoryActions> self(this);
    AppServices *s = services();
    bool ok = false;
    if (s) {
        auto task = operation(*s);
        ok = co_await task;
    }
    if (self)
        answer(done, QJSValue(ok));
}

void CategoryActions::move(const QString &id, const QString &targetId, const QJSValue &done)
{
    runAnswering([id, targetId](AppServices &s) { return moveTo(s, id, targetId); }, done);
}


void CategoryActions::deletionImpact(const QString &id, const QJSValue &done)
{
    runImpact(id, done);
}

QCoro::Task<> CategoryActions::runImpact(QString id, QJSValue done)
{
    QPointer<CategoryActions> self(this);
    AppServices *s = services();
    std::optional<DeletionImpact> impact;
    if (s) {
        auto call = [&]() -> QCoro::Task<> {
            auto task = s->categoryService().deletionImpact(id);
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
    value.setProperty(QStringLiteral("subs"), static_cast<int>(impact->subcategoryCount));
    value.setProperty(QStringLiteral("links"), static_cast<int>(impact->linkCount));
    answer(done, value);
}

void CategoryActions::deleteToTrash(const QString &id, const QJSValue &done)
{
    runAnswering([id](AppServices &s) { return trash(s, id); }, done);
}


void CategoryActions::moveContentsThenDelete(const QString &id, const QString &targetId, const QJSValue &done)
{
    runAnswering([id, targetId](AppServices &s) { return trashAfterMovingContents(s, id, targetId); }, done);
}


void CategoryActions::restore(const QString &id, const QJSValue &done)
{
    runAnswering(
        [id](AppServices &s) -> QCoro::Task<bool> {
            auto call = [&s, id]() -> QCoro::Task<> {
                auto task = s.categoryService().restore(id);
                co_await task;
            };
            auto reported = reporting(call);
            co_return co_await reported;
        },
        done);
}


bool CategoryActions::quickAddFromClipboard(const QString &preferredCategoryId)
{
    AppServices *s = services();
    if (!s)
        return false;
    SystemClipboardText clipboard;
    const ClipboardTextReader read = [&clipboard] { return clipboard.read(); };
    const std::optional<QString> preferred =
        preferredCategoryId.isEmpty() ? std::nullopt : std::optional<QString>(preferredCategoryId);
    const bool found = ::quickAddFromClipboard(read, s->pendingCapture(), preferred);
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
    AppServices *s = services();
    if (!s || scopeKey.isEmpty())
        return nullptr;
    SelectionController *controller = s->selections().forScope(scopeKey);
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    return controller;
}

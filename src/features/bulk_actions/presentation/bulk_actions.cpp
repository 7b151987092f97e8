/*
 * Carries QML's bulk-action calls to the asynchronous service and brings the outcome back as a
 * message, a signal or a callback. Each action starts a coroutine that checks the context, runs
 * the service call through reporting(), and then, if this object still exists, clears the
 * selection, shows the result and emits finished(). Undo starts a second coroutine from the
 * message's button with the record the first one obtained. Objects that may vanish during a wait
 * (this object, the screen, the engine, the context) are held in QPointers and tested again
 * afterwards.
 */
#include "features/bulk_actions/presentation/bulk_actions.h"

#include "core/context/engine_context.h"
#include "core/controls/app_messages.h"
#include "core/errors/domain_exception.h"
#include "features/bulk_actions/application/bulk_action_service.h"
#include "features/bulk_actions/application/selection_controllers.h"
#include "features/bulk_actions/domain/bulk_action_texts.h"
#include "features/bulk_actions/presentation/bulk_actions_context.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QQmlEngine>

namespace {

// Without an AppMessages instance the text is dropped silently, and the action with it.
void showMessage(const QString &text, const QString &actionLabel = {}, std::function<void()> action = {})
{
    if (AppMessages *messages = AppMessages::instance())
        messages->show(text, AppMessageTone::neutral, actionLabel, std::move(action));
}

// False for a screen that was destroyed, hidden or never given, so passing null suppresses the
// success message. Failures shown by reporting() don't depend on it.
bool stillShown(const QPointer<QQuickItem> &screen)
{
    return screen && screen->isVisible();
}

// Every string other than "category" is handled as links by the callers.
bool isCategory(const QString &kind)
{
    return kind == QLatin1String("category");
}

} // namespace

BulkActions::BulkActions(QQmlEngine *engine)
    : QObject(nullptr), m_engine(engine), m_context(EngineContext::obtain<BulkActionsContext>(engine))
{
    // Lets QML bindings on `ready` update when the services arrive or go away.
    if (m_context)
        connect(m_context, &BulkActionsContext::changed, this, &BulkActions::readyChanged);
}

BulkActions *BulkActions::create(QQmlEngine *engine, QJSEngine *)
{
    return new BulkActions(engine);
}

// The one gate to the services: null both when the context object is gone and when it is there but
// not filled. Callers fetch it anew after a wait, since the library may have closed meanwhile.
BulkActionsContext *BulkActions::context() const
{
    return m_context && m_context->ready() ? m_context.data() : nullptr;
}

bool BulkActions::ready() const
{
    return context() != nullptr;
}

SelectionController *BulkActions::selection(const QString &scopeKey) const
{
    BulkActionsContext *c = context();
    if (!c || scopeKey.isEmpty())
        return nullptr;
    SelectionController *controller = c->services().selections->forScope(scopeKey);
    // A parentless QObject returned from an invokable would otherwise belong to the JavaScript
    // engine, which could garbage-collect it while SelectionControllers still keeps its pointer.
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    return controller;
}

QObject *BulkActions::flowsFor(QQuickItem *item) const
{
    // The search begins at the item itself, and the nearest match ends it, even if its `flows` is
    // null.
    for (QQuickItem *it = item; it; it = it->parentItem()) {
        if (it->objectName() == QLatin1String("selectionShortcuts"))
            return it->property("flows").value<QObject *>();
    }
    return nullptr;
}

QString BulkActions::selectedTitle(int count) { return BulkActionTexts::selectedTitle(count); }

QString BulkActions::moveTitle(const QString &kind, int count)
{
    return isCategory(kind) ? BulkActionTexts::moveCategoriesTitle(count) : BulkActionTexts::moveLinksTitle(count);
}

QString BulkActions::deleteTitle(const QString &kind, int count)
{
    return isCategory(kind) ? BulkActionTexts::deleteCategoriesTitle(count)
                            : BulkActionTexts::deleteLinksTitle(count);
}

QString BulkActions::deleteCategoriesMessage(int subcategories, int links)
{
    return BulkActionTexts::deleteCategoriesMessage({subcategories, links});
}

QString BulkActions::movedToTrashNotice() { return BulkActionTexts::movedToTrashNotice(); }
QString BulkActions::moveHereLabel() { return BulkActionTexts::moveHere(); }
QString BulkActions::deleteLabel() { return BulkActionTexts::deleteAction(); }
QString BulkActions::cancelLabel() { return BulkActionTexts::cancel(); }
QString BulkActions::selectAllLabel() { return BulkActionTexts::selectAll(); }
QString BulkActions::addToFavoritesLabel() { return BulkActionTexts::addToFavorites(); }
QString BulkActions::removeFromFavoritesLabel() { return BulkActionTexts::removeFromFavorites(); }
QString BulkActions::moveLabel() { return BulkActionTexts::move(); }

void BulkActions::clearSelection(const QString &scopeKey)
{
    if (SelectionController *controller = selection(scopeKey))
        controller->clear();
}

// `work` is taken by value so that the lambda and its captures live in this coroutine's frame
// while the call is suspended. Exceptions end here: the caller sees only false, after the message
// has been shown.
QCoro::Task<bool> BulkActions::reporting(std::function<QCoro::Task<>()> work)
{
    try {
        auto running = work();
        co_await running;
        co_return true;
    } catch (const DomainException &e) {
        showMessage(e.message());
    } catch (...) {
        showMessage(QCoreApplication::translate("BulkActions", "Something went wrong"));
    }
    co_return false;
}

void BulkActions::moveTo(const QString &scopeKey, const QString &kind, const QStringList &ids,
                         const QString &targetId, bool topLevel, QQuickItem *screen, const QString &targetName)
{
    runMove(scopeKey, kind, ids, targetId, topLevel, QPointer<QQuickItem>(screen), targetName);
}

// The parameters are values, not references, because the QML call that supplied them returns at
// the first suspension while the coroutine still needs them.
QCoro::Task<> BulkActions::runMove(QString scopeKey, QString kind, QStringList ids, QString targetId, bool topLevel,
                                   QPointer<QQuickItem> screen, QString targetName)
{
    // This object may be destroyed during the wait below; no member may be touched afterwards
    // before `self` is checked.
    QPointer<BulkActions> self(this);
    BulkActionsContext *c = context();
    // Links must have a target category, and only categories may go to the top level: kind "link"
    // with topLevel true ends here with finished("move", false) and no message.
    if (!c || ids.isEmpty() || (!topLevel && targetId.isEmpty()) || (topLevel && !isCategory(kind))) {
        emit finished(QStringLiteral("move"), false);
        co_return;
    }
    BulkActionService *service = c->services().bulk;
    BulkMove record;
    // Capturing by reference works because this frame, with `record` and `ids`, stays suspended
    // until the work has ended.
    auto reported = reporting([&]() -> QCoro::Task<> {
        // Each call is started into a named task before it is awaited: a
        // temporary inside a co_await expression is destroyed twice by GCC.
        if (isCategory(kind)) {
            const std::optional<QString> target = topLevel ? std::nullopt : std::optional<QString>(targetId);
            auto moving = service->moveCategories(ids, target);
            record = co_await moving;
        } else {
            auto moving = service->moveLinks(ids, targetId);
            record = co_await moving;
        }
    });
    const bool ok = co_await reported;
    if (!self)
        co_return;
    if (ok) {
        clearSelection(scopeKey);
        if (stillShown(screen)) {
            // For 3 moved items the text is "Moved to Work" if targetName is "Work", and "3 items
            // moved" if it is empty. With 0 moved the name is ignored.
            const int moved = record.count();
            // Where they went, when the picker said; else how many moved.
            const QString text = !targetName.isEmpty() && moved > 0 ? BulkActionTexts::movedTo(targetName)
                                                                    : BulkActionTexts::itemsMoved(moved);
            // Nothing changed, so there is nothing to undo and no button is offered.
            if (record.isEmpty()) {
                showMessage(text);
            } else {
                // The record is copied into the handler, since the message can outlast this
                // coroutine.
                showMessage(text, BulkActionTexts::undo(), [self, record] {
                    if (!self || !self->context())
                        return;
                    // Looked up when Undo is pressed, not when the move ran, as the services may
                    // have been replaced since.
                    BulkActionService *undoService = self->context()->services().bulk;
                    // This lambda captures nothing on purpose: captures would die with the closure
                    // when the handler returns, whereas parameters are copied into the coroutine's
                    // frame.
                    auto undo = [](QPointer<BulkActions> self, BulkActionService *service,
                                   BulkMove record) -> QCoro::Task<> {
                        auto reported = self->reporting([&]() -> QCoro::Task<> {
                            auto undoing = service->undoMove(record);
                            co_await undoing;
                        });
                        const bool ok = co_await reported;
                        if (self)
                            emit self->finished(QStringLiteral("undoMove"), ok);
                    };
                    undo(self, undoService, record);
                });
            }
        }
    }
    emit finished(QStringLiteral("move"), ok);
}

void BulkActions::setFavorite(const QString &scopeKey, const QStringList &ids, bool favorite, QQuickItem *screen)
{
    runFavorite(scopeKey, ids, favorite, QPointer<QQuickItem>(screen));
}

QCoro::Task<> BulkActions::runFavorite(QString scopeKey, QStringList ids, bool favorite, QPointer<QQuickItem> screen)
{
    QPointer<BulkActions> self(this);
    BulkActionsContext *c = context();
    if (!c || ids.isEmpty()) {
        emit finished(QStringLiteral("favorite"), false);
        co_return;
    }
    BulkActionService *service = c->services().bulk;
    int changed = 0;
    auto reported = reporting([&]() -> QCoro::Task<> {
        auto setting = service->setLinksFavorite(ids, favorite);
        // The message uses the number the service returns, not the length of `ids`.
        changed = co_await setting;
    });
    const bool ok = co_await reported;
    if (!self)
        co_return;
    if (ok) {
        clearSelection(scopeKey);
        if (stillShown(screen))
            showMessage(favorite ? BulkActionTexts::linksAddedToFavorites(changed)
                                 : BulkActionTexts::linksRemovedFromFavorites(changed));
    }
    emit finished(QStringLiteral("favorite"), ok);
}

void BulkActions::moveToTrash(const QString &scopeKey, const QString &kind, const QStringList &ids,
                              QQuickItem *screen)
{
    runTrash(scopeKey, kind, ids, QPointer<QQuickItem>(screen));
}

QCoro::Task<> BulkActions::runTrash(QString scopeKey, QString kind, QStringList ids, QPointer<QQuickItem> screen)
{
    QPointer<BulkActions> self(this);
    BulkActionsContext *c = context();
    if (!c || ids.isEmpty()) {
        emit finished(QStringLiteral("trash"), false);
        co_return;
    }
    BulkActionService *service = c->services().bulk;
    BulkDeletion record;
    auto reported = reporting([&]() -> QCoro::Task<> {
        if (isCategory(kind)) {
            auto trashing = service->deleteCategoriesToTrash(ids);
            record = co_await trashing;
        } else {
            auto trashing = service->deleteLinksToTrash(ids);
            record = co_await trashing;
        }
    });
    const bool ok = co_await reported;
    if (!self)
        co_return;
    if (ok) {
        clearSelection(scopeKey);
        // Unlike a move, an empty result clears the selection without any message. Otherwise
        // categories and links are added up: 2 and 3 give "5 items moved to Trash".
        if (!record.isEmpty() && stillShown(screen)) {
            showMessage(BulkActionTexts::itemsMovedToTrash(record.count()), BulkActionTexts::undo(), [self, record] {
                if (!self || !self->context())
                    return;
                BulkActionService *undoService = self->context()->services().bulk;
                // Takes parameters instead of captures for the same reason as the undo in
                // runMove().
                auto undo = [](QPointer<BulkActions> self, BulkActionService *service,
                               BulkDeletion record) -> QCoro::Task<> {
                    auto reported = self->reporting([&]() -> QCoro::Task<> {
                        auto undoing = service->undoDelete(record);
                        co_await undoing;
                    });
                    const bool ok = co_await reported;
                    if (self)
                        emit self->finished(QStringLiteral("undoTrash"), ok);
                };
                undo(self, undoService, record);
            });
        }
    }
    emit finished(QStringLiteral("trash"), ok);
}

void BulkActions::deletionImpact(const QStringList &ids, const QJSValue &done)
{
    runImpact(ids, done);
}

// Answers through `done` alone and emits no finished(). Without a context it skips the service and
// shows no message, but the callback still runs.
QCoro::Task<> BulkActions::runImpact(QStringList ids, QJSValue done)
{
    QPointer<BulkActions> self(this);
    BulkActionsContext *c = context();
    BulkDeletionImpact impact;
    bool ok = false;
    if (c) {
        BulkActionService *service = c->services().bulk;
        auto reported = reporting([&]() -> QCoro::Task<> {
            auto counting = service->deletionImpact(ids);
            impact = co_await counting;
        });
        ok = co_await reported;
    }
    if (!self || !done.isCallable())
        co_return;
    // A default QJSValue is undefined, which tells the callback about the failure. A successful
    // count of nothing is an object with two zeros, so the two cases stay distinct.
    QJSValue answer;
    if (ok) {
        if (QQmlEngine *engine = m_engine.data()) {
            answer = engine->newObject();
            answer.setProperty(QStringLiteral("subcategories"), impact.subcategories);
            answer.setProperty(QStringLiteral("links"), impact.links);
        }
    }
    QJSValue callback = done;
    callback.call({answer});
}

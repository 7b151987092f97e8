/*
 * Trashes links and offers an Undo that works without the screen that started it. The message's
 * closure keeps copies of the callbacks and of the deletion record, and passes them to a separate
 * coroutine when Undo is pressed. showError must be set, since it is called unchecked on failure;
 * afterTrash, afterUndo and serviceAtUndo may be empty.
 */
#include "features/bulk_actions/presentation/trash_with_undo.h"

#include "core/controls/app_messages.h"
#include "features/bulk_actions/application/bulk_action_service.h"
#include "features/bulk_actions/domain/bulk_action_texts.h"
#include "features/bulk_actions/domain/bulk_deletion.h"

namespace {

// A free coroutine with its arguments by value: the snackbar that runs it
// may outlive the screen and the call that offered it.
QCoro::Task<> undoTrashing(BulkActionService *bulk, BulkDeletion done, std::function<void()> after,
                           std::function<void(std::exception_ptr)> showError)
{
    if (!bulk)
        co_return;
    try {
        auto task = bulk->undoDelete(done);
        co_await task;
    } catch (...) {
        showError(std::current_exception());
    }
    if (after)
        after();
}

} // namespace

QCoro::Task<> trashLinksWithUndo(TrashWithUndo how, QStringList ids)
{
    if (!how.bulk)
        co_return;
    BulkDeletion done;
    try {
        auto task = how.bulk->deleteLinksToTrash(ids);
        done = co_await task;
    } catch (...) {
        how.showError(std::current_exception());
        // A failed delete ends here, so afterTrash does not run and no Undo is offered.
        co_return;
    }
    if (how.afterTrash)
        how.afterTrash();
    AppMessages *messages = AppMessages::instance();
    if (!messages)
        co_return;
    messages->show(BulkActionTexts::itemsMovedToTrash(done.count()), AppMessageTone::neutral, BulkActionTexts::undo(),
                   [how, done] {
                       // An unset serviceAtUndo counts as no service, and undoTrashing() then
                       // returns without calling afterUndo.
                       BulkActionService *bulk = how.serviceAtUndo ? how.serviceAtUndo() : nullptr;
                       undoTrashing(bulk, done, how.afterUndo, how.showError);
                   });
}

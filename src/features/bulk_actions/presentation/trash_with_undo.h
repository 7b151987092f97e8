#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>

#include <exception>
#include <functional>

class BulkActionService;

// Links moved to the Trash from a maintenance screen (dead links, duplicate
// copies), with "N items moved to Trash" and Undo in the snackbar.
struct TrashWithUndo {
    // The service when the links are trashed.
    BulkActionService *bulk = nullptr;
    // The service when Undo is pressed, which may be after the screen has
    // gone: null when there is none any more (the undo then does nothing).
    std::function<BulkActionService *()> serviceAtUndo;
    // Run after the links went to the Trash, and after an undo; each checks
    // that its screen is still there.
    std::function<void()> afterTrash;
    std::function<void()> afterUndo;
    // Shows a failure of either step.
    std::function<void(std::exception_ptr)> showError;
};

QCoro::Task<> trashLinksWithUndo(TrashWithUndo how, QStringList ids);

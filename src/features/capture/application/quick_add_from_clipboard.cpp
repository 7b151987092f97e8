/*
 * Passes a link found in the clipboard text to the pending controller. Without text or a link it
 * returns false and leaves a capture that is already waiting untouched.
 */
#include "features/capture/application/quick_add_from_clipboard.h"

#include "features/capture/application/pending_capture_controller.h"
#include "features/capture/domain/capture_text.h"

bool quickAddFromClipboard(const ClipboardTextReader &readClipboardText, PendingCaptureController &pending,
                           const std::optional<QString> &preferredCategoryId)
{
    const std::optional<QString> text = readClipboardText();
    if (!text)
        return false;
    const auto uri = uriFromSharedText(*text);
    if (!uri)
        return false;
    pending.set(uriText(*uri), preferredCategoryId);
    return true;
}

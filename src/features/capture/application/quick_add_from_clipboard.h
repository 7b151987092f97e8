#pragma once

#include <QString>
#include <functional>
#include <optional>

class PendingCaptureController;

// Reads the plain text on the clipboard; nothing when there is none.
using ClipboardTextReader = std::function<std::optional<QString>()>;

// Captures the link on the clipboard as the pending capture, with the
// category a category screen passes. True when a link was captured.
bool quickAddFromClipboard(const ClipboardTextReader &readClipboardText, PendingCaptureController &pending,
                           const std::optional<QString> &preferredCategoryId = std::nullopt);

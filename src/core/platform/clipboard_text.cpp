/*
 * Reads and writes text through Qt's application clipboard, which needs a running QGuiApplication.
 * Content without text reads as nothing, not as empty.
 */
#include "core/platform/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

std::optional<QString> SystemClipboardText::read()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return std::nullopt;
    return data->text();
}

void SystemClipboardText::write(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

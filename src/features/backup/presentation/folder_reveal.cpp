/*
 * Tries the launcher first and falls back to a message, so true means no message was shown, while
 * false covers both a shown message and no message at all.
 */
#include "features/backup/presentation/folder_reveal.h"

#include "core/controls/app_messages.h"
#include "core/platform/clipboard_text.h"
#include "core/platform/url_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

#include <memory>

QString FolderReveal::isolated(const QString &path)
{
    // The invisible isolate marks (U+2066, U+2069) are for display only; the copied path goes
    // without them.
    return QChar(0x2066) + QDir::toNativeSeparators(path) + QChar(0x2069);
}

bool FolderReveal::open(UrlLauncher *launcher, const QString &folder, ClipboardText *clipboard)
{
    if (folder.isEmpty())
        return false;
    if (launcher && launcher->openExternally(QUrl::fromLocalFile(folder)))
        return true;
    AppMessages *messages = AppMessages::instance();
    if (!messages)
        return false;
    const QString path = QDir::toNativeSeparators(folder);
    // The Copy action can run after this function has returned, so the lambda shares ownership of
    // the fallback clipboard.
    std::shared_ptr<ClipboardText> own;
    if (!clipboard)
        own = std::make_shared<SystemClipboardText>();
    messages->show(QCoreApplication::translate("FolderReveal", "No file manager opened the folder. It is at %1")
                       .arg(isolated(folder)),
                   AppMessageTone::neutral, QCoreApplication::translate("FolderReveal", "Copy"),
                   [clipboard, own, path] { (clipboard ? clipboard : own.get())->write(path); });
    return false;
}

/*
 * Passes every URI, folders included, straight to Qt and returns its answer.
 */
#include "core/platform/url_launcher.h"

#include <QDesktopServices>

bool DesktopUrlLauncher::openExternally(const QUrl &uri)
{
    return QDesktopServices::openUrl(uri);
}

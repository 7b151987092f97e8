#include "core/platform/url_launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// xdg-open hands a folder to whatever the desktop names for inode/directory;
// with none it fails after QDesktopServices has already answered yes. Asking
// xdg-mime first (a short script) tells the caller the truth.
bool folderHandlerMissing()
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return false;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("inode/directory")});
    if (!query.waitForFinished(2000)) {
        query.kill();
        query.waitForFinished(500);
        return false;
    }
    return query.exitCode() == 0 && query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool DesktopUrlLauncher::openExternally(const QUrl &uri)
{
    if (uri.isLocalFile() && QFileInfo(uri.toLocalFile()).isDir() && folderHandlerMissing())
        return false;
    return QDesktopServices::openUrl(uri);
}

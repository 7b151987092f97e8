#include "features/settings/data/browser_connection.h"

#include "core/storage/private_files.h"
#include "features/settings/domain/browser_host_manifest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

struct Browser {
    const char *name;
    const char *profileFolder;  // under the home folder
    const char *manifestFolder; // under the home folder
    bool firefox;
};

// Where each browser looks for a user's host manifests.
constexpr Browser kBrowsers[] = {
    {"Chromium", ".config/chromium", ".config/chromium/NativeMessagingHosts", false},
    {"Google Chrome", ".config/google-chrome", ".config/google-chrome/NativeMessagingHosts", false},
    {"Firefox", ".mozilla", ".mozilla/native-messaging-hosts", true},
};

} // namespace

BrowserConnection::BrowserConnection(QString home, QString hostPath)
    : m_home(std::move(home)), m_hostPath(std::move(hostPath))
{
}

QString BrowserConnection::installedHostPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quillbox-native-host"));
}

BrowserConnection::Result BrowserConnection::connectAll() const
{
    Result result;
    const QFileInfo host(m_hostPath);
    if (!host.isAbsolute() || !host.isFile() || !host.isExecutable()) {
        result.failure = QStringLiteral("no-host");
        return result;
    }
    const QDir home(m_home);
    const QString fileName = BrowserHostManifest::hostName() + QStringLiteral(".json");
    for (const Browser &browser : kBrowsers) {
        // A browser never started by this user has no folder: nothing to
        // connect (its own first start would not look at ours either way).
        if (!QFileInfo(home.filePath(QString::fromLatin1(browser.profileFolder))).isDir())
            continue;
        const QString folder = home.filePath(QString::fromLatin1(browser.manifestFolder));
        // The browser's own folder: created when missing, its mode left alone.
        if (!QDir().mkpath(folder)) {
            result.failure = QDir::toNativeSeparators(folder);
            return result;
        }
        const QByteArray manifest = browser.firefox ? BrowserHostManifest::forFirefox(host.absoluteFilePath())
                                                    : BrowserHostManifest::forChromium(host.absoluteFilePath());
        const QString error = PrivateFiles::write(QDir(folder).filePath(fileName), manifest);
        if (!error.isEmpty()) {
            result.failure = error;
            return result;
        }
        result.connected.append(QString::fromLatin1(browser.name));
    }
    return result;
}

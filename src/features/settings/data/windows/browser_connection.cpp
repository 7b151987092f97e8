/*
 * Registers the native host for the current Windows user in two stages: first the manifest files
 * in the app's data folder, then one registry key per browser pointing at the matching file. The
 * first failure ends the run and is returned in the result, together with the browsers connected
 * up to then.
 */
#include "features/settings/data/browser_connection.h"

#include "core/storage/private_files.h"
#include "features/settings/domain/browser_host_manifest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

struct Browser {
    const char *name;
    const char *registryKey; // under HKEY_CURRENT_USER\Software
    bool firefox;
};

// The keys each browser reads for a user's native-messaging hosts; the
// default value of <key>\<host name> is the manifest's path.
constexpr Browser kBrowsers[] = {
    {"Chromium", "Chromium\\NativeMessagingHosts", false},
    {"Google Chrome", "Google\\Chrome\\NativeMessagingHosts", false},
    {"Microsoft Edge", "Microsoft\\Edge\\NativeMessagingHosts", false},
    {"Firefox", "Mozilla\\NativeMessagingHosts", true},
};

} // namespace

BrowserConnection::BrowserConnection(QString home, QString hostPath)
    : m_home(std::move(home)), m_hostPath(std::move(hostPath))
{
}

QString BrowserConnection::installedHostPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quillbox-native-host.exe"));
}

BrowserConnection::Result BrowserConnection::connectAll() const
{
    Result result;
    const QFileInfo host(m_hostPath);
    // BrowserConnectionStatus compares the text "no-host" letter for letter, so the two places
    // must change together.
    if (!host.isAbsolute() || !host.isFile()) {
        result.failure = QStringLiteral("no-host");
        return result;
    }
    // The manifests live with the app's data, private to the user through
    // the per-user folder's rights.
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("NativeMessagingHosts"));
    if (!PrivateFiles::makeFolder(folder)) {
        result.failure = QDir::toNativeSeparators(folder);
        return result;
    }
    // The manifests carry this path in Windows form: C:/Apps/host.exe becomes C:\Apps\host.exe.
    const QString hostPath = QDir::toNativeSeparators(host.absoluteFilePath());
    const QString chromiumFile = QDir(folder).filePath(BrowserHostManifest::hostName() + QStringLiteral("-chromium.json"));
    const QString firefoxFile = QDir(folder).filePath(BrowserHostManifest::hostName() + QStringLiteral("-firefox.json"));
    // Both files are written before any key is set, so a key set below points to a manifest that
    // was written. One file serves all the Chromium-based browsers, Firefox needs its own.
    for (const auto &[file, bytes] : {std::pair{chromiumFile, BrowserHostManifest::forChromium(hostPath)},
                                      std::pair{firefoxFile, BrowserHostManifest::forFirefox(hostPath)}}) {
        const QString error = PrivateFiles::write(file, bytes);
        if (!error.isEmpty()) {
            result.failure = error;
            return result;
        }
    }
    for (const Browser &browser : kBrowsers) {
        QSettings key(QStringLiteral("HKEY_CURRENT_USER\\Software\\%1\\%2")
                          .arg(QString::fromLatin1(browser.registryKey), BrowserHostManifest::hostName()),
                      QSettings::NativeFormat);
        // In the native format QSettings takes the name "Default" for the key's unnamed default
        // value, the one browsers read.
        key.setValue(QStringLiteral("Default"), QDir::toNativeSeparators(browser.firefox ? firefoxFile : chromiumFile));
        key.sync();
        // Checked after sync, so that a failed write shows here. If the Edge key fails, Chromium
        // and Google Chrome stay in the connected list and Firefox is not tried.
        if (key.status() != QSettings::NoError) {
            result.failure = QStringLiteral("HKEY_CURRENT_USER\\Software\\%1").arg(QString::fromLatin1(browser.registryKey));
            return result;
        }
        result.connected.append(QString::fromLatin1(browser.name));
    }
    return result;
}

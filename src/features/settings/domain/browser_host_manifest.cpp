/*
 * Builds the JSON manifests that tell a browser where the native host is and who may start it. The
 * fields both kinds share come from one helper, and each builder adds its own list of permitted
 * callers.
 */
#include "features/settings/domain/browser_host_manifest.h"

#include "build_config.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace BrowserHostManifest {

namespace {
QJsonObject common(const QString &hostPath)
{
    return QJsonObject{{QStringLiteral("name"), hostName()},
                       {QStringLiteral("description"), QStringLiteral("Quillbox: save pages from the browser")},
                       {QStringLiteral("path"), hostPath},
                       {QStringLiteral("type"), QStringLiteral("stdio")}};
}
} // namespace

QString hostName()
{
    // The registration code also builds file names and registry keys from this name, which must
    // match the manifest's name field for a browser to find the host.
    return QStringLiteral(QUILLBOX_NATIVE_HOST_NAME);
}

QString chromiumOrigin()
{
    return QStringLiteral("chrome-extension://" QUILLBOX_CHROMIUM_EXTENSION_ID "/");
}

QByteArray forChromium(const QString &hostPath)
{
    QJsonObject manifest = common(hostPath);
    // Chromium identifies the caller by origin, Firefox by extension id, hence the differently
    // named lists.
    manifest.insert(QStringLiteral("allowed_origins"), QJsonArray{chromiumOrigin()});
    return QJsonDocument(manifest).toJson();
}

QByteArray forFirefox(const QString &hostPath)
{
    QJsonObject manifest = common(hostPath);
    manifest.insert(QStringLiteral("allowed_extensions"), QJsonArray{QStringLiteral(QUILLBOX_GECKO_EXTENSION_ID)});
    return QJsonDocument(manifest).toJson();
}

} // namespace BrowserHostManifest

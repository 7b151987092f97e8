#pragma once

#include <QByteArray>
#include <QString>

// The native-messaging host manifests that let the browsers start
// quillbox-native-host for the Quillbox extension, and only for it.
namespace BrowserHostManifest {

QString hostName();
QString chromiumOrigin(); // chrome-extension://<id>/

// `hostPath`: the absolute path of quillbox-native-host.
QByteArray forChromium(const QString &hostPath);
QByteArray forFirefox(const QString &hostPath);

} // namespace BrowserHostManifest

#pragma once

#include <QString>
#include <QStringList>

// "Connect browsers": registers quillbox-native-host with the browsers of
// this user, so the Quillbox extension can hand pages to the window.
// Linux: a host manifest in each browser's per-user folder, for the browsers
// that have a profile folder. Windows (windows/browser_connection.cpp): the
// manifests in the app's data folder and the registry keys the browsers read.
class BrowserConnection {
public:
    // `home`: the user's home folder; `hostPath`: quillbox-native-host.
    BrowserConnection(QString home, QString hostPath);

    // quillbox-native-host beside the running program.
    static QString installedHostPath();

    struct Result {
        QStringList connected; // the browsers' names, in a fixed order
        QString failure;       // empty, "no-host", or the system's reason a write failed
    };
    Result connectAll() const;

private:
    QString m_home;
    QString m_hostPath;
};

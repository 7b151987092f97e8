#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The "Connect browsers" action of the settings: registers the native host
// with this user's browsers and says which ones it connected, or why none.
class BrowserConnectionStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "", "connected", "none" (no browser found), "no-host", "failed"
    Q_PROPERTY(QString outcome READ outcome NOTIFY changed)
    Q_PROPERTY(QStringList connected READ connected NOTIFY changed)
    // For "failed": the file or key that could not be written, or the reason.
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
public:
    explicit BrowserConnectionStatus(QObject *parent = nullptr);

    Q_INVOKABLE void connectBrowsers();

    QString outcome() const { return m_outcome; }
    QStringList connected() const { return m_connected; }
    QString detail() const { return m_detail; }

signals:
    void changed();

private:
    QString m_outcome;
    QStringList m_connected;
    QString m_detail;
};

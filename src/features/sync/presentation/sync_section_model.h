#pragma once

#include <QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

class SyncContext;
class SyncController;

// The sync controls (the settings screen's "Sync" section, its connection
// card and the home screen's sync button): what they show for the engine's
// sync controller, and the user's requests. A sign-in or sync asked for here
// ends with its message in the window's message bar, told only by the
// control that asked and only while it still exists: another control showing
// the same state stays quiet.
class SyncSectionModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // Connecting: busy while not signed in.
    Q_PROPERTY(bool signingIn READ signingIn NOTIFY changed)
    Q_PROPERTY(bool autoSyncAvailable READ autoSyncAvailable NOTIFY changed)
    Q_PROPERTY(bool autoSyncEnabled READ autoSyncEnabled NOTIFY changed)
    // "disconnected", "syncing", "failed" or "connected".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString detailText READ detailText NOTIFY changed)
    // A sync has finished at some time (there is a last-sync time).
    Q_PROPERTY(bool everSynced READ everSynced NOTIFY changed)
public:
    explicit SyncSectionModel(QObject *parent = nullptr);

    bool available() const;
    bool signedIn() const;
    bool busy() const;
    bool signingIn() const { return busy() && !signedIn(); }
    bool autoSyncAvailable() const;
    bool autoSyncEnabled() const;
    QString status() const;
    QString statusText() const;
    QString detailText() const;
    bool everSynced() const;

    Q_INVOKABLE void connectDrive();
    Q_INVOKABLE void syncNow();
    Q_INVOKABLE void disconnectDrive();
    Q_INVOKABLE void cancelSignIn();
    Q_INVOKABLE void setAutoSync(bool on);
    // Texts follow a change of language.
    Q_INVOKABLE void retranslate() { emit changed(); }

    void classBegin() override { }
    // The engine, and with it the sync controller, is known from here on.
    void componentComplete() override { attach(); }

signals:
    void changed();

private:
    SyncController *controller() const;
    void attach();
    QCoro::Task<> runSignIn(SyncController *sync);
    QCoro::Task<> runSync(SyncController *sync);

    QPointer<SyncContext> m_context;
    QList<QMetaObject::Connection> m_connections;
};

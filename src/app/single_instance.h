#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;

// One running Quillbox per user session. The first instance listens on a
// local socket; a later start connects, asks it to come to the front and
// exits.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // The socket's path in the user's private runtime folder.
    // QUILLBOX_INSTANCE_KEY (letters, digits, "-" and "_") gives it another
    // name, so tests run side by side without meeting the user's instance.
    static QString serverName();

    // True when another instance answered and was asked to activate, after
    // being handed `links` (web addresses) to save.
    bool notifyRunningInstance(const QStringList &links = {});
    // Starts listening; false when listening is impossible (the app still
    // runs) or another instance already listens (nothing is removed then).
    // Only one-line messages of the same user are answered.
    bool listen();

    // Asks the running instance whether it is open on `databasePath`, for
    // tools that must not write behind its back. Empty when none answers.
    static QString runningInstanceDatabase(int timeoutMs = 1000);

signals:
    void activationRequested();
    // Another start handed over a web link (http or https, with a host).
    void linkReceived(const QString &url);

private:
    QLocalServer *m_server = nullptr;
    std::shared_ptr<void> m_claim;
};

#pragma once

#include "features/app_lock/data/password_prompt.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

struct PendingPasswordAnswer;

// The password prompt of the window. The system's verification asks through
// it; the window's prompt dialog shows the open request and answers it with
// what the user typed, or cancels it. One request at a time: a second ask
// while one is open is answered "cancelled" at once, so two verifications
// can never share one field. Lives as long as its engine, so a verification
// still waiting when a screen goes away is answered, never left hanging.
class PasswordPromptBroker : public QObject, public PasswordPrompt {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by AppLockContext")
    Q_PROPERTY(bool active READ isActive NOTIFY requestChanged)
    Q_PROPERTY(QString reason READ reason NOTIFY requestChanged)
    Q_PROPERTY(QString message READ message NOTIFY requestChanged)
    Q_PROPERTY(bool echo READ echo NOTIFY requestChanged)
    Q_PROPERTY(QString accountName READ accountName CONSTANT)
public:
    explicit PasswordPromptBroker(QString accountName, QObject *parent = nullptr);
    ~PasswordPromptBroker() override;

    QCoro::Task<std::optional<SecretBytes>> askPassword(QString reason, QString message, bool echo) override;

    bool isActive() const { return m_active; }
    QString reason() const { return m_reason; }
    // The system's own request when it asks for something other than the
    // password (a one-time code, say); empty for a plain password request.
    QString message() const { return m_message; }
    bool echo() const { return m_echo; }
    QString accountName() const { return m_accountName; }

    // Answers the open request with the text of `field` (a text input), then
    // overwrites and empties the field. Nothing happens without a request.
    Q_INVOKABLE void submit(QObject *field);
    // Cancels the open request; the field, when given, is emptied the same way.
    Q_INVOKABLE void cancel(QObject *field = nullptr);

    // Takes the text out of a text input: the password in UTF-8, and the
    // input's own copy overwritten where it can be reached and cleared.
    static SecretBytes takeFromField(QObject *field);
    static void wipeField(QObject *field);

signals:
    void requestChanged();
    // The open request got its answer (typed or cancelled).
    void answered();

private:
    void finish(std::optional<SecretBytes> answer);
    void setRequest(bool active, const QString &reason, const QString &message, bool echo);

    QString m_accountName;
    bool m_active = false;
    QString m_reason;
    QString m_message;
    bool m_echo = false;
    std::shared_ptr<PendingPasswordAnswer> m_pending;
};

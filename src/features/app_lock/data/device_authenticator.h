#pragma once

#include "features/app_lock/data/authenticator.h"
#include "features/app_lock/data/pam_service_config.h"
#include "features/app_lock/data/password_prompt.h"

#include <QObject>
#include <memory>

// Owner verification through PAM, the way screen lockers verify the user:
// the current user's password is asked for by the prompt, handed to PAM's
// conversation and overwritten right after. The PAM transaction runs on a
// worker thread so slow modules (and their delay after a wrong password) do
// not block the interface.
class DeviceAuthenticator : public QObject, public Authenticator {
    Q_OBJECT
public:
    explicit DeviceAuthenticator(PamServiceConfig config = PamServiceConfig::fromBuild(),
                                 QObject *parent = nullptr);
    ~DeviceAuthenticator() override;

    // The prompt is supplied by the lock screen; without one nothing can be
    // asked and verification fails.
    void setPasswordPrompt(PasswordPrompt *prompt) { m_prompt = prompt; }
    PasswordPrompt *passwordPrompt() const { return m_prompt; }
    // Used from the next verification on (tests point it at their own services).
    void setServiceConfig(PamServiceConfig config) { m_config = std::move(config); }

    // True when a PAM service is installed and the current user is known.
    bool isAvailable() override;
    // Unavailable only when no configured service is installed or the user
    // has no name; otherwise whatever PAM answers (see outcomeFor).
    QCoro::Task<AuthOutcome> authenticate(QString reason) override;

    // How a PAM result reads as an outcome: success, or else failed. Errors
    // such as missing authentication information, an unknown user or a
    // module that cannot be loaded are often passing (a directory service
    // down, a cancelled prompt), and reading them as "this device cannot
    // verify its owner" would turn the lock off for good.
    static AuthOutcome outcomeFor(int pamResult);
    static QString currentUserName();

    struct Shared;

private:
    PamServiceConfig m_config;
    PasswordPrompt *m_prompt = nullptr;
    std::shared_ptr<Shared> m_shared;
};

#pragma once

#include "features/app_lock/data/secret_bytes.h"

#include <QCoroTask>
#include <QString>
#include <optional>

// Asks the user for the password of their account on behalf of the system's
// verification. Supplied by the lock screen; runs on the interface thread.
class PasswordPrompt {
public:
    virtual ~PasswordPrompt() = default;

    // `reason` is what the prompt says the verification is for ("Unlock
    // Quillbox"); `message` is the system's own request (for example
    // "Password: "); `echo` is true when the system allows showing the typed
    // text. Answers nothing when the user cancels.
    virtual QCoro::Task<std::optional<SecretBytes>> askPassword(QString reason, QString message, bool echo) = 0;
};

#pragma once

#include "features/app_lock/data/device_authenticator.h"

#include <QString>
#include <functional>
#include <memory>

// Windows Hello as the Windows authenticator uses it, replaceable by tests
// (Wine has no UserConsentVerifier; a real one cannot be driven by a test).
namespace WindowsHello {

enum class Outcome {
    unavailable, // no Hello here (no class, no device, not set up, no window): the password is asked
    verified,
    failed,      // cancelled, refused or broken: the lock stays closed
};

// Asks Hello over `window` (an HWND) with `message`; blocks until the user
// answered: call it off the interface thread. Gives up when `shared` (if
// given) says the authenticator is closing.
using Verifier = std::function<Outcome(quintptr window, const QString &message,
                                       const std::shared_ptr<DeviceAuthenticator::Shared> &shared)>;

Outcome verifyWithSystem(quintptr window, const QString &message,
                         const std::shared_ptr<DeviceAuthenticator::Shared> &shared);

// The verifier authenticate() uses from now on; an empty one restores the system's.
void setVerifier(Verifier verifier);
Verifier verifier();

} // namespace WindowsHello

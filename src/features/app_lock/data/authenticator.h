#pragma once

#include "features/app_lock/domain/auth_outcome.h"

#include <QCoroTask>
#include <QString>

// The device's own verification of its owner.
class Authenticator {
public:
    virtual ~Authenticator() = default;

    // Whether this device can verify its owner at all. Never raises.
    virtual bool isAvailable() = 0;
    // Asks the system to verify the owner, showing the reason text. Never raises.
    virtual QCoro::Task<AuthOutcome> authenticate(QString reason) = 0;
};

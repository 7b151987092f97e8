#pragma once

#include "features/app_lock/domain/lock_timeout.h"

#include <optional>

// A one-time message the interface must show.
enum class AppLockNotice { disabledNoCredential };

// The app lock as the interface sees it. Every change makes a new value.
struct AppLockState {
    bool enabled = false;
    LockTimeout timeout = LockTimeout::immediately;
    bool locked = false;
    std::optional<AppLockNotice> notice;

    friend bool operator==(const AppLockState &, const AppLockState &) = default;
};

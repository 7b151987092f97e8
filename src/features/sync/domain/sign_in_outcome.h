#pragma once

// What one sign-in request ended with.
enum class SignInOutcome {
    connected,
    cancelled,
    timedOut,
    notSupported,
    failed,
};

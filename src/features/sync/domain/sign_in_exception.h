#pragma once

#include <exception>

// Sign-in did not complete: consent denied, a wrong or missing answer from the
// browser, a refused token exchange or no network.
class SignInFailedException : public std::exception {
public:
    const char *what() const noexcept override { return "SignInFailedException"; }
};

// Sign-in did not complete within its time limit.
class SignInTimeoutException : public std::exception {
public:
    const char *what() const noexcept override { return "SignInTimeoutException"; }
};

#pragma once

#include <exception>

// Google's token endpoint did not grant a token. `status` is the HTTP status
// of its answer, 0 when none arrived.
class TokenEndpointException : public std::exception {
public:
    TokenEndpointException(int status, bool timedOut) : m_status(status), m_timedOut(timedOut) {}
    int status() const { return m_status; }
    bool timedOut() const { return m_timedOut; }
    // The grant itself was refused (revoked or expired), not just this attempt.
    bool grantRejected() const { return m_status == 400 || m_status == 401; }
    const char *what() const noexcept override { return "TokenEndpointException"; }

private:
    int m_status;
    bool m_timedOut;
};

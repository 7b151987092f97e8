#pragma once

#include <exception>

// Drive answered a request with an error, or did not answer (status 0).
class DriveRequestException : public std::exception {
public:
    explicit DriveRequestException(int status, bool timedOut = false) : m_status(status), m_timedOut(timedOut) {}
    int status() const { return m_status; }
    // The request was given up after its time limit.
    bool timedOut() const { return m_timedOut; }
    const char *what() const noexcept override { return "DriveRequestException"; }

private:
    int m_status;
    bool m_timedOut;
};

// A Drive answer was longer than this program accepts; nothing of it is used.
class DriveAnswerTooLargeException : public std::exception {
public:
    const char *what() const noexcept override { return "DriveAnswerTooLargeException"; }
};

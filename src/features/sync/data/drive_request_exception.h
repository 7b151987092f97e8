#pragma once

#include <exception>

// Drive answered a request with an error, or did not answer (status 0).
class DriveRequestException : public std::exception {
public:
    explicit DriveRequestException(int status) : m_status(status) {}
    int status() const { return m_status; }
    const char *what() const noexcept override { return "DriveRequestException"; }

private:
    int m_status;
};

#pragma once

#include <QString>
#include <exception>

// Raised inside an import when the caller's precondition does not answer yes;
// the import's transaction is rolled back, so nothing has changed.
class ImportAbortedException : public std::exception {
public:
    QString toString() const { return QString::fromLatin1(what()); }
    const char *what() const noexcept override { return "ImportAbortedException: import precondition not met"; }
};

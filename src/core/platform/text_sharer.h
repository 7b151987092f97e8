#pragma once

#include <QString>
#include <stdexcept>

class SharingUnavailable : public std::runtime_error {
public:
    SharingUnavailable() : std::runtime_error("No share facility on this system") {}
};

// Hands a text to the system's share facility. The Linux desktop has none,
// so the default implementation raises and callers fall back to copying.
class TextSharer {
public:
    virtual ~TextSharer() = default;
    virtual void share(const QString &text, const QString &subject) = 0;
};

class DesktopTextSharer final : public TextSharer {
public:
    void share(const QString &, const QString &) override { throw SharingUnavailable(); }
};

/*
 * Splits clipboard access into an interface and the system's implementation, so code written
 * against ClipboardText can run on another one.
 */
#pragma once

#include <QString>
#include <optional>

// Plain text on the system clipboard.
class ClipboardText {
public:
    virtual ~ClipboardText() = default;
    virtual std::optional<QString> read() = 0;
    virtual void write(const QString &text) = 0;
};

class SystemClipboardText final : public ClipboardText {
public:
    std::optional<QString> read() override;
    void write(const QString &text) override;
};

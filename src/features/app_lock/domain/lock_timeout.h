#pragma once

#include <QString>
#include <QList>
#include <optional>

// How long the application may stay hidden before it locks again.
enum class LockTimeout { immediately, oneMinute, fiveMinutes, fifteenMinutes };

namespace LockTimeouts {
QList<LockTimeout> all();
// Stored codes: "immediately", "1m", "5m", "15m".
QString code(LockTimeout timeout);
// Exact match against the four codes; anything else, or nothing, is immediately.
LockTimeout fromCode(const std::optional<QString> &code);
qint64 durationSeconds(LockTimeout timeout);
// The translated label ("Immediately", "1 minute", "5 minutes", "15 minutes").
QString label(LockTimeout timeout);
} // namespace LockTimeouts

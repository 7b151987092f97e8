/*
 * Translates each lock timeout into a stored code, a length in seconds and a label for display.
 * The order given by all() is shared: fromCode searches in it, and callers that work with list
 * positions depend on it.
 */
#include "features/app_lock/domain/lock_timeout.h"

#include <QCoreApplication>

QList<LockTimeout> LockTimeouts::all()
{
    // The settings section uses positions in this list as its row index, so 2 means five minutes
    // there; reordering moves both labels and choices.
    return {LockTimeout::immediately, LockTimeout::oneMinute, LockTimeout::fiveMinutes, LockTimeout::fifteenMinutes};
}

QString LockTimeouts::code(LockTimeout timeout)
{
    switch (timeout) {
    case LockTimeout::immediately:
        return QStringLiteral("immediately");
    case LockTimeout::oneMinute:
        return QStringLiteral("1m");
    case LockTimeout::fiveMinutes:
        return QStringLiteral("5m");
    case LockTimeout::fifteenMinutes:
        return QStringLiteral("15m");
    }
    return QStringLiteral("immediately");
}

LockTimeout LockTimeouts::fromCode(const std::optional<QString> &text)
{
    if (text) {
        for (LockTimeout t : all()) {
            // Comparing against code() keeps reading and writing in step. "5m" gives five minutes,
            // while "5M" matches nothing and falls back to immediately, the strictest choice.
            if (code(t) == *text)
                return t;
        }
    }
    return LockTimeout::immediately;
}

qint64 LockTimeouts::durationSeconds(LockTimeout timeout)
{
    switch (timeout) {
    case LockTimeout::immediately:
        return 0;
    case LockTimeout::oneMinute:
        return 60;
    case LockTimeout::fiveMinutes:
        return 300;
    case LockTimeout::fifteenMinutes:
        return 900;
    }
    return 0;
}

QString LockTimeouts::label(LockTimeout timeout)
{
    switch (timeout) {
    case LockTimeout::immediately:
        return QCoreApplication::translate("AppLock", "Immediately");
    case LockTimeout::oneMinute:
        return QCoreApplication::translate("AppLock", "1 minute");
    case LockTimeout::fiveMinutes:
        return QCoreApplication::translate("AppLock", "5 minutes");
    case LockTimeout::fifteenMinutes:
        return QCoreApplication::translate("AppLock", "15 minutes");
    }
    return QString();
}

#pragma once

#include "core/utils/instant.h"
#include "features/sync/domain/sign_in_outcome.h"
#include "features/sync/domain/sync_outcome.h"

#include <QLocale>
#include <QString>
#include <optional>

// The tone of the message bar that reports an outcome.
enum class SyncMessageTone {
    neutral,
    success,
    warning,
};

// The message bar text after a sync.
QString syncOutcomeMessage(SyncOutcome outcome);
SyncMessageTone syncOutcomeTone(SyncOutcome outcome);

// The message after a sign-in; none when it connected.
std::optional<QString> signInMessage(SignInOutcome outcome);

// The instant in local time: the language's medium date, a blank and the
// language's time of day.
QString formatSyncTime(Instant instant, const QLocale &locale = QLocale());

// "Last synced {time}".
QString lastSyncedText(Instant instant, const QLocale &locale = QLocale());

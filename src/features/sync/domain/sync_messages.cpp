/*
 * Turns the outcomes of a sync or a sign-in into translated texts and a tone, and an instant into
 * the "Last synced" line. Texts are looked up at the moment of the call, so a caller that wants
 * another language has to ask again. Dates and times go through ICU, whose formatters are made for
 * one call and freed with it.
 */
#include "features/sync/domain/sync_messages.h"

#include "core/l10n/medium_date.h"
#include <QCoreApplication>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

QString syncOutcomeMessage(SyncOutcome outcome)
{
    switch (outcome) {
    case SyncOutcome::pushed:
        return QCoreApplication::translate("Sync", "Backed up to Google Drive");
    case SyncOutcome::pulled:
        return QCoreApplication::translate("Sync", "Restored from Google Drive");
    case SyncOutcome::upToDate:
        return QCoreApplication::translate("Sync", "Already up to date");
    case SyncOutcome::notSignedIn:
        return QCoreApplication::translate("Sync", "Connect Google Drive");
    case SyncOutcome::notSupported:
        return QCoreApplication::translate("Sync", "Google Drive sync isn't available here.");
    case SyncOutcome::busy:
        return QCoreApplication::translate("Sync", "Sync is already running");
    case SyncOutcome::localChanged:
        return QCoreApplication::translate("Sync",
                                           "Sync stopped — your recent changes were kept. Sync again to continue.");
    case SyncOutcome::failed:
        // Leaves the switch for the general text below, which also answers a value outside the
        // enum. Without a default label, compilers can warn when a new outcome has no text.
        break;
    }
    return QCoreApplication::translate("Sync", "Sync failed. Please try again.");
}

SyncMessageTone syncOutcomeTone(SyncOutcome outcome)
{
    switch (outcome) {
    case SyncOutcome::pushed:
    case SyncOutcome::pulled:
    case SyncOutcome::upToDate:
        return SyncMessageTone::success;
    case SyncOutcome::localChanged:
        return SyncMessageTone::warning;
    // Covers notSignedIn, notSupported, busy and also failed, so a failed sync is reported in the
    // neutral tone. An outcome added later lands here too unless it gets its own case.
    default:
        return SyncMessageTone::neutral;
    }
}

std::optional<QString> signInMessage(SignInOutcome outcome)
{
    switch (outcome) {
    case SignInOutcome::connected:
        return std::nullopt;
    case SignInOutcome::cancelled:
        return QCoreApplication::translate("Sync", "Google Drive wasn't connected.");
    case SignInOutcome::timedOut:
        return QCoreApplication::translate(
            "Sync", "Connecting timed out. Try again and finish signing in with Google in your browser.");
    case SignInOutcome::notSupported:
        return QCoreApplication::translate("Sync", "Google Drive sync isn't available here.");
    case SignInOutcome::failed:
        break;
    }
    return QCoreApplication::translate("Sync", "Couldn't connect to Google Drive. Please try again.");
}

namespace {
QString formatWith(icu::DateFormat *format, UDate when)
{
    // ICU's factory functions give null when they can't make a formatter; that part of the text is
    // then empty.
    if (!format)
        return QString();
    icu::UnicodeString out;
    format->format(when, out);
    // ICU and Qt both store UTF-16, so the units are copied without conversion. The length is
    // passed because the buffer need not end in a zero, and the copy outlives `out`.
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}
} // namespace

QString formatSyncTime(Instant instant, const QLocale &locale)
{
    const icu::Locale icuLocale(icuDateLocaleId(locale).constData());
    // ICU formats in the default (local) time zone.
    std::unique_ptr<icu::DateFormat> date(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icuLocale));
    std::unique_ptr<icu::DateFormat> time(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, icuLocale));
    // UDate is a double that counts milliseconds, hence millis() and not micros().
    const UDate when = static_cast<UDate>(instant.millis());
    return formatWith(date.get(), when) + QLatin1Char(' ') + formatWith(time.get(), when);
}

QString lastSyncedText(Instant instant, const QLocale &locale)
{
    return QCoreApplication::translate("Sync", "Last synced %1").arg(formatSyncTime(instant, locale));
}

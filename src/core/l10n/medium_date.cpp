/*
 * Formats an instant as a medium-style local date through ICU, rebuilding the kept formatter only
 * when the locale name changes.
 */
#include "core/l10n/medium_date.h"

#include <QDateTime>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

struct MediumDateFormatter::State {
    QString localeName;
    std::unique_ptr<icu::DateFormat> format;
};

QByteArray icuDateLocaleId(const QLocale &locale)
{
    return locale.bcp47Name().toLatin1() + QByteArrayLiteral("@numbers=latn");
}

MediumDateFormatter::MediumDateFormatter() : m_state(std::make_unique<State>()) { }

MediumDateFormatter::~MediumDateFormatter() = default;

QString MediumDateFormatter::format(Instant instant, const QLocale &locale)
{
    const QString name = locale.bcp47Name();
    // A failed creation leaves the formatter null, so the next call tries again.
    if (!m_state->format || name != m_state->localeName) {
        const icu::Locale icuLocale(icuDateLocaleId(locale).constData());
        // ICU formats in the default (local) time zone.
        m_state->format.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icuLocale));
        m_state->localeName = name;
    }
    // Without an ICU formatter the date comes from Qt's short format instead.
    if (!m_state->format)
        return QLocale(locale).toString(QDateTime::fromMSecsSinceEpoch(instant.millis()).date(), QLocale::ShortFormat);
    icu::UnicodeString out;
    m_state->format->format(static_cast<UDate>(instant.millis()), out);
    // Both sides are UTF-16, so the units are copied directly. The length is passed because ICU's
    // buffer need not end in a null.
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}

#include "features/trash/domain/trash_dates.h"

#include "core/l10n/medium_date.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace {
// One formatter per locale is kept: a long trash list formats a date for
// every row it draws, and making an ICU formatter costs far more than using it.
struct CachedFormat {
    QString localeName;
    std::unique_ptr<icu::DateFormat> format;
};
} // namespace

QString TrashDates::mediumDate(Instant instant, const QLocale &locale)
{
    static CachedFormat cached;
    const QString name = locale.bcp47Name();
    if (!cached.format || cached.localeName != name) {
        const icu::Locale icuLocale(icuDateLocaleId(locale).constData());
        // ICU formats in the default (local) time zone.
        cached.format.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icuLocale));
        cached.localeName = name;
    }
    if (!cached.format)
        return QString();
    icu::UnicodeString out;
    cached.format->format(static_cast<UDate>(instant.millis()), out);
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}

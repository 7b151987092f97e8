#pragma once

#include "features/settings/domain/theme_and_language.h"

#include <QString>
#include <QStringList>

// Language codes as the application compares them: the language subtag alone,
// lower case, with deprecated codes replaced by their preferred values.
namespace LocaleCodes {

// "iw" -> "he", "in" -> "id", "ji" -> "yi", "jw" -> "jv", "mo" -> "ro" and the
// deprecated three-letter codes; any other code is returned as given.
QString mapDeprecated(const QString &languageCode);

// The language subtag of a locale name ("ar-EG", "en_US", "ar"), lower case,
// mapped as above. Empty for an empty name.
QString languageCode(const QString &localeName);

// Supported when the mapped code is "ar" or "en".
bool isSupported(const QString &localeName);

// Following the system: only the first preferred locale counts; Arabic when
// its mapped language code is "ar", English otherwise (also for an empty list).
AppLanguage resolveDeviceLanguage(const QStringList &preferredLocales);

// The system's preferred locales, first one first.
QStringList systemPreferredLocales();

// The language in force for a choice: the choice itself, or the device's.
AppLanguage effectiveLanguage(AppLanguage choice, const QStringList &preferredLocales);

// "en" / "ar" for the two languages ("system" has no code of its own).
QString codeOf(AppLanguage language);

} // namespace LocaleCodes

// What the "language" setting stores: "system" for none, else "en" or "ar".
QString encodeLocale(AppLanguage language);

#pragma once

#include <QString>

// Installs the application's catalog and Qt's own texts for a language ("en"
// or "ar"), replacing those of the previous language, and sets the default
// locale and layout direction to match.
namespace AppTranslations {
void apply(const QString &languageCode);
// The language of the installed catalog ("" before the first apply).
QString current();
} // namespace AppTranslations

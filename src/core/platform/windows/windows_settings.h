#pragma once

#include <QString>
#include <optional>

// The Windows settings Quillbox follows, each read from the current user's
// registry. `key` is the path under HKEY_CURRENT_USER (tests point it at a
// key of their own); nothing when the value is missing or not a number.
namespace WindowsSettings {
inline const QString personalizeKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize");
inline const QString accessibilityKey = QStringLiteral("Software\\Microsoft\\Accessibility");

// AppsUseLightTheme: 0 is dark mode for programs.
std::optional<bool> systemDark(const QString &key = personalizeKey);
// TextScaleFactor, in percent (100 to 225): the factor, 1.0 to 2.25.
std::optional<double> textScale(const QString &key = accessibilityKey);
// A DWORD value under HKEY_CURRENT_USER\key.
std::optional<quint32> dwordValue(const QString &key, const QString &name);
} // namespace WindowsSettings

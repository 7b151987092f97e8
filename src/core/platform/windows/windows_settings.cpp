/*
 * Reads per-user registry numbers and turns them into theme and text size. Both readers go through
 * dwordValue and pass its nullopt on, so callers can tell an absent setting from a real one.
 */
#include "core/platform/windows/windows_settings.h"

#include <windows.h>

std::optional<quint32> WindowsSettings::dwordValue(const QString &key, const QString &name)
{
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    // The type flag makes the call fail for a value of another type, such as a string.
    const LSTATUS rc = RegGetValueW(HKEY_CURRENT_USER, reinterpret_cast<LPCWSTR>(key.utf16()),
                                    reinterpret_cast<LPCWSTR>(name.utf16()), RRF_RT_REG_DWORD, &type, &value, &size);
    if (rc != ERROR_SUCCESS)
        return std::nullopt;
    return static_cast<quint32>(value);
}

std::optional<bool> WindowsSettings::systemDark(const QString &key)
{
    const auto light = dwordValue(key, QStringLiteral("AppsUseLightTheme"));
    if (!light)
        return std::nullopt;
    return *light == 0;
}

std::optional<double> WindowsSettings::textScale(const QString &key)
{
    const auto percent = dwordValue(key, QStringLiteral("TextScaleFactor"));
    // Windows offers 100 % to 225 %; anything else is not its setting.
    if (!percent || *percent < 100 || *percent > 225)
        return std::nullopt;
    // 125 becomes 1.25.
    return *percent / 100.0;
}

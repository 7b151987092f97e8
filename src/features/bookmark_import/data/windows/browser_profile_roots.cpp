/*
 * Builds the list of candidate profile folders for Windows, joining a fixed path per browser to
 * one of two base folders. It defines the same function as the Linux source, so a build can link
 * only one of them. Whether a folder exists is left to findBrowserProfiles.
 */
#include "features/bookmark_import/data/browser_profiles.h"

#include <QDir>

// Windows keeps Firefox's profiles in the roaming application data and the
// Chromium family's in the local one; `home` stands in for a missing variable.
QList<BrowserRoot> browserRoots(const QString &home)
{
    // The fallback applies only when the variable is unset: with home "C:/Users/u" it gives
    // "C:/Users/u/AppData/Roaming".
    const QString roaming = qEnvironmentVariable("APPDATA", QDir(home).filePath(QStringLiteral("AppData/Roaming")));
    const QString local = qEnvironmentVariable("LOCALAPPDATA", QDir(home).filePath(QStringLiteral("AppData/Local")));
    const QDir r(roaming), l(local);
    using K = BrowserProfile::Kind;
    // The Chromium entries must end at "User Data", as profiles are looked for just one level
    // below.
    return {
        {QStringLiteral("Firefox"), K::Firefox, r.filePath(QStringLiteral("Mozilla/Firefox"))},
        {QStringLiteral("LibreWolf"), K::Firefox, r.filePath(QStringLiteral("librewolf"))},
        {QStringLiteral("Waterfox"), K::Firefox, r.filePath(QStringLiteral("Waterfox"))},
        {QStringLiteral("Floorp"), K::Firefox, r.filePath(QStringLiteral("Floorp"))},
        {QStringLiteral("Chromium"), K::Chromium, l.filePath(QStringLiteral("Chromium/User Data"))},
        {QStringLiteral("Google Chrome"), K::Chromium, l.filePath(QStringLiteral("Google/Chrome/User Data"))},
        {QStringLiteral("Brave"), K::Chromium, l.filePath(QStringLiteral("BraveSoftware/Brave-Browser/User Data"))},
        {QStringLiteral("Microsoft Edge"), K::Chromium, l.filePath(QStringLiteral("Microsoft/Edge/User Data"))},
        {QStringLiteral("Vivaldi"), K::Chromium, l.filePath(QStringLiteral("Vivaldi/User Data"))},
    };
}

/*
 * Builds the list of folders, below the given home folder, where Linux browsers keep their
 * profiles. The disk is not looked at: an entry is only a candidate, and findBrowserProfiles gets
 * nothing from one whose folder is absent. An entry's kind decides how its folder is searched, by
 * profiles.ini or by subfolder.
 */
#include "features/bookmark_import/data/browser_profiles.h"

#include <QDir>

QList<BrowserRoot> browserRoots(const QString &home)
{
    const QDir h(home);
    using K = BrowserProfile::Kind;
    // The order counts: profiles are listed in it, and a store reached through two entries keeps
    // the label of the earlier one.
    return {
        {QStringLiteral("Firefox"), K::Firefox, h.filePath(QStringLiteral(".mozilla/firefox"))},
        // The snap and Flatpak builds keep their own copy of the folder.
        {QStringLiteral("Firefox"), K::Firefox, h.filePath(QStringLiteral("snap/firefox/common/.mozilla/firefox"))},
        {QStringLiteral("Firefox"), K::Firefox, h.filePath(QStringLiteral(".var/app/org.mozilla.firefox/.mozilla/firefox"))},
        {QStringLiteral("LibreWolf"), K::Firefox, h.filePath(QStringLiteral(".librewolf"))},
        {QStringLiteral("Waterfox"), K::Firefox, h.filePath(QStringLiteral(".waterfox"))},
        {QStringLiteral("Floorp"), K::Firefox, h.filePath(QStringLiteral(".floorp"))},
        {QStringLiteral("Chromium"), K::Chromium, h.filePath(QStringLiteral(".config/chromium"))},
        {QStringLiteral("Chromium"), K::Chromium, h.filePath(QStringLiteral("snap/chromium/common/chromium"))},
        {QStringLiteral("Google Chrome"), K::Chromium, h.filePath(QStringLiteral(".config/google-chrome"))},
        {QStringLiteral("Brave"), K::Chromium, h.filePath(QStringLiteral(".config/BraveSoftware/Brave-Browser"))},
        {QStringLiteral("Microsoft Edge"), K::Chromium, h.filePath(QStringLiteral(".config/microsoft-edge"))},
        {QStringLiteral("Vivaldi"), K::Chromium, h.filePath(QStringLiteral(".config/vivaldi"))},
    };
}

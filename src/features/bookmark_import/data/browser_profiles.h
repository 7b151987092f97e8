#pragma once

#include "features/bookmark_import/domain/bookmark_folder.h"

#include <QList>
#include <QString>

// A browser profile found on this computer, with the file its bookmarks are in.
struct BrowserProfile {
    enum class Kind { Firefox, Chromium };
    Kind kind = Kind::Chromium;
    QString browser; // "Firefox", "Chromium", "Google Chrome", …
    QString name;    // the profile's name: "default-release", "Default", "Profile 1", …
    QString file;    // places.sqlite or Bookmarks
    // "Browser/profile", as the command line names it.
    QString id() const { return browser + u'/' + name; }
};

// Where a browser keeps its profiles: the folder with profiles.ini for
// Firefox and its forks, the user-data folder for the Chromium family.
struct BrowserRoot {
    QString browser;
    BrowserProfile::Kind kind;
    QString folder;
};

// The folders this system's browsers use, below the user's home folder
// (Linux) or application-data folders (Windows).
QList<BrowserRoot> browserRoots(const QString &home);

// The profiles with a bookmark store under `roots`: Firefox's from
// profiles.ini (relative and absolute paths), Chromium's from every folder
// of the user-data folder that holds a Bookmarks file. Missing or unreadable
// files are passed over.
QList<BrowserProfile> findBrowserProfiles(const QList<BrowserRoot> &roots);

// The profile's bookmarks as an import's tree. Throws BrowserBookmarksRefused.
BookmarkFolder readBrowserProfile(const BrowserProfile &profile);

/*
 * Finds the browser profiles below a list of roots and reads the bookmarks of a chosen one. The
 * search sends each root to the Firefox or the Chromium helper by its kind; both append to one
 * result list and share one set of files already found. Reading is a separate, later step that
 * starts from the stored path, so a file may have gone or changed by then, which is reported by
 * throwing.
 */
#include "features/bookmark_import/data/browser_profiles.h"

#include "features/bookmark_import/data/firefox_places_reader.h"
#include "features/bookmark_import/domain/chromium_bookmarks_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// profiles.ini is a few lines a profile; anything larger is not one.
constexpr qint64 kMaxProfilesIniBytes = 256 * 1024;

struct IniProfile {
    QString name;
    QString path;
    // Stays true when a section has no IsRelative line; only the exact value "0" makes the path
    // absolute.
    bool relative = true;
};

// The [ProfileN] sections of profiles.ini. Read by hand: QSettings would
// treat a backslash or percent sign in a path as an escape.
QList<IniProfile> readProfilesIni(const QString &file)
{
    QFile f(file);
    // A missing file has size 0 and then fails to open, so it gives an empty list like an
    // oversized one.
    if (f.size() > kMaxProfilesIniBytes || !f.open(QIODevice::ReadOnly))
        return {};
    QList<IniProfile> out;
    bool inProfile = false;
    for (const QByteArray &raw : f.read(kMaxProfilesIniBytes).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            // "[Profile0]" starts an entry, while "[General]" ends the current one, so keys of
            // other sections cannot overwrite the last profile.
            inProfile = line.startsWith(QLatin1String("[Profile"), Qt::CaseInsensitive);
            if (inProfile)
                out.append(IniProfile{});
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Without a profile section `out` may be empty, and out.last() below needs an entry. An
        // index of -1 means no "=", 0 an empty key.
        if (!inProfile || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        // Only the first "=" splits the line: "Path=a=b" gives the path "a=b".
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("Name"))
            out.last().name = value;
        else if (key == QLatin1String("Path"))
            out.last().path = value;
        else if (key == QLatin1String("IsRelative"))
            out.last().relative = value != QLatin1String("0");
    }
    return out;
}

void firefoxProfiles(const BrowserRoot &root, QList<BrowserProfile> &out, QSet<QString> &seen)
{
    const QDir folder(root.folder);
    for (const IniProfile &p : readProfilesIni(folder.filePath(QStringLiteral("profiles.ini")))) {
        if (p.path.isEmpty())
            continue;
        const QString dir = p.relative ? folder.filePath(p.path) : p.path;
        const QString places = QDir(dir).filePath(QStringLiteral("places.sqlite"));
        // The canonical path is empty for a file that does not exist, and it resolves symbolic
        // links, so one check drops missing stores and the next repeated ones.
        const QString key = QFileInfo(places).canonicalFilePath();
        if (key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        // A nameless profile takes its folder's name: "Profiles/ab.default" becomes "ab.default".
        out.append({BrowserProfile::Kind::Firefox, root.browser, p.name.isEmpty() ? QFileInfo(dir).fileName() : p.name,
                    places});
    }
}

// A root that does not exist lists no folders and so adds nothing. Sorting is by text, which puts
// "Profile 10" before "Profile 2".
void chromiumProfiles(const BrowserRoot &root, QList<BrowserProfile> &out, QSet<QString> &seen)
{
    const QDir folder(root.folder);
    // "Default", "Profile 1", …; other folders of the user data hold no Bookmarks.
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString bookmarks = QDir(folder.filePath(name)).filePath(QStringLiteral("Bookmarks"));
        const QString key = QFileInfo(bookmarks).canonicalFilePath();
        // A folder called Bookmarks has a canonical path too, hence the separate isFile test.
        if (key.isEmpty() || !QFileInfo(bookmarks).isFile() || seen.contains(key))
            continue;
        seen.insert(key);
        out.append({BrowserProfile::Kind::Chromium, root.browser, name, bookmarks});
    }
}

} // namespace

QList<BrowserProfile> findBrowserProfiles(const QList<BrowserRoot> &roots)
{
    QList<BrowserProfile> out;
    // Kept across all roots, so links between two browsers' folders do not list a store twice.
    QSet<QString> seen;
    for (const BrowserRoot &root : roots) {
        if (root.kind == BrowserProfile::Kind::Firefox)
            firefoxProfiles(root, out, seen);
        else
            chromiumProfiles(root, out, seen);
    }
    return out;
}

BookmarkFolder readBrowserProfile(const BrowserProfile &profile)
{
    if (profile.kind == BrowserProfile::Kind::Firefox)
        return readFirefoxPlaces(profile.file);
    QFile file(profile.file);
    if (!file.open(QIODevice::ReadOnly))
        throw BrowserBookmarksRefused(BrowserBookmarksRefused::Reason::Unreadable, file.errorString());
    if (file.size() > kMaxChromiumBookmarksBytes)
        throw BrowserBookmarksRefused(BrowserBookmarksRefused::Reason::TooLarge);
    // Read up to one byte past the bound: a file that grew meanwhile is still refused.
    const QByteArray bytes = file.read(kMaxChromiumBookmarksBytes + 1);
    // A failed read can return an empty or short array; only the error state tells that from a
    // file that really is so.
    if (file.error() != QFileDevice::NoError)
        throw BrowserBookmarksRefused(BrowserBookmarksRefused::Reason::Unreadable, file.errorString());
    return readChromiumBookmarks(bytes);
}

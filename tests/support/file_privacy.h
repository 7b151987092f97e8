#pragma once

#include <QString>

// Whether a file or folder is this user's alone, the way each platform keeps
// it so: on Linux its permission bits, on Windows its access list.
namespace FilePrivacy {

// Empty when `path` is private as expected; otherwise what is wrong, for the
// failure message. On Linux the bits must be exactly `mode` (such as 0600);
// on Windows every entry that grants access must name this user or the
// system account (the mode
// only says what Linux would keep, and is not looked at).
QString problem(const QString &path, int mode);

// Makes `path` readable by others, as an older version or another program
// may have left it: on Linux the bits become `mode`, on Windows everyone is
// granted reading besides what the list holds. False when it cannot be done.
bool widen(const QString &path, int mode);

// False under Wine, which gives a new file an access list made from its Unix
// mode instead of the entries its folder passes on (NTFS does the latter):
// a file made by another library there (SQLite's journal) is not private.
bool newFilesInheritTheFolderList();

} // namespace FilePrivacy

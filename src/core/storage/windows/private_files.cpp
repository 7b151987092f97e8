#include "core/storage/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <vector>

#include <aclapi.h>
#include <windows.h>

// On Windows a file is this user's alone by its access list, not by mode
// bits. The folder the library lives in may be any folder (a data folder
// given on the command line, a shared disk), so what is inherited cannot be
// trusted: each folder and file gets a protected list with two entries,
// full access for this user and for the system account (which reads every
// file anyway; the system's own services, such as File History, need it). A folder's entry is inherited by what is created in it
// afterwards (SQLite's journal, a backup's temporary file).

namespace {
// The SID of the user the process runs as, in a buffer of its own.
std::vector<char> currentUserSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<char> user(size ? size : 1);
    const bool got = size && GetTokenInformation(token, TokenUser, user.data(), size, &size);
    CloseHandle(token);
    if (!got)
        return {};
    const PSID sid = reinterpret_cast<TOKEN_USER *>(user.data())->User.Sid;
    std::vector<char> out(GetLengthSid(sid));
    if (!CopySid(static_cast<DWORD>(out.size()), out.data(), sid))
        return {};
    return out;
}

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
}

// True when the access list already grants this user alone, or when the
// file is not this user's to change (as on Linux: only what we own is
// narrowed). False when it needs narrowing.
bool alreadyPrivateOrForeign(const std::wstring &path, PSID me)
{
    PSID owner = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                              &owner, nullptr, &dacl, nullptr, &sd)
        != ERROR_SUCCESS)
        return false;
    bool result = false;
    if (owner && !EqualSid(owner, me)) {
        result = true;
    } else if (dacl) { // a missing list grants everyone everything
        result = true;
        for (DWORD i = 0; i < dacl->AceCount && result; ++i) {
            void *ace = nullptr;
            if (!GetAce(dacl, i, &ace))
                result = false;
            else if (static_cast<ACE_HEADER *>(ace)->AceType == ACCESS_ALLOWED_ACE_TYPE) {
                const auto sid = reinterpret_cast<PSID>(&static_cast<ACCESS_ALLOWED_ACE *>(ace)->SidStart);
                result = EqualSid(sid, me) || IsWellKnownSid(sid, WinLocalSystemSid);
            }
            else if (static_cast<ACE_HEADER *>(ace)->AceType != ACCESS_DENIED_ACE_TYPE)
                result = false;
        }
    }
    LocalFree(sd);
    return result;
}

// Gives `path` the one-entry protected list. Best effort, as the Linux mode
// change is: a disk that keeps no access lists (FAT) still opens.
bool narrow(const QString &path, bool folder)
{
    std::vector<char> me = currentUserSid();
    if (me.empty())
        return false;
    const std::wstring native = nativePath(path);
    if (alreadyPrivateOrForeign(native, me.data()))
        return true;
    char system[SECURITY_MAX_SID_SIZE];
    DWORD systemSize = sizeof system;
    if (!CreateWellKnownSid(WinLocalSystemSid, nullptr, system, &systemSize))
        return false;
    EXPLICIT_ACCESS_W entries[2]{};
    for (EXPLICIT_ACCESS_W &entry : entries) {
        entry.grfAccessPermissions = GENERIC_ALL;
        entry.grfAccessMode = SET_ACCESS;
        entry.grfInheritance = folder ? SUB_CONTAINERS_AND_OBJECTS_INHERIT : NO_INHERITANCE;
        entry.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    }
    entries[0].Trustee.TrusteeType = TRUSTEE_IS_USER;
    entries[0].Trustee.ptstrName = reinterpret_cast<LPWSTR>(me.data());
    entries[1].Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    entries[1].Trustee.ptstrName = reinterpret_cast<LPWSTR>(system);
    PACL acl = nullptr;
    if (SetEntriesInAclW(2, entries, nullptr, &acl) != ERROR_SUCCESS)
        return false;
    const DWORD set = SetNamedSecurityInfoW(const_cast<LPWSTR>(native.c_str()), SE_FILE_OBJECT,
                                            DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                            nullptr, nullptr, acl, nullptr);
    LocalFree(acl);
    return set == ERROR_SUCCESS;
}
} // namespace

bool PrivateFiles::makeFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Each missing step is made and narrowed in turn, as mkdir 0700 makes
    // each step on Linux; steps that existed are left as they are.
    QStringList missing;
    for (QString step = absolute; !QFileInfo::exists(step); step = QFileInfo(step).path()) {
        missing.prepend(step);
        if (QFileInfo(step).path() == step)
            break;
    }
    for (const QString &step : std::as_const(missing)) {
        if (!QDir().mkdir(step) && !QFileInfo(step).isDir())
            return false;
        (void)narrow(step, true);
    }
    if (!QFileInfo(absolute).isDir())
        return false;
    (void)narrow(absolute, true);
    return true;
}

QString PrivateFiles::prepareFile(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        // NewOnly: a file the other program made meanwhile is left alone.
        if (!file.open(QIODevice::ReadWrite | QIODevice::NewOnly) && !QFileInfo::exists(path))
            return file.errorString();
    }
    // Changing the access list needs no write access to the file itself: a
    // library the user made read-only is narrowed and still opens.
    if (QFileInfo(path).isFile())
        (void)narrow(path, false);
    return {};
}

QString PrivateFiles::write(const QString &path, const QByteArray &bytes)
{
    // The temporary file beside `path` takes the folder's inherited list
    // (private when the folder was made here); the renamed file is narrowed
    // as well, for a folder made by someone else.
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (written)
        (void)narrow(path, false);
    return written ? QString() : file.errorString();
}

QList<bool> PrivateFiles::writeAll(const QList<std::pair<QString, QByteArray>> &files)
{
    // Each file flushed on its own, as write does.
    QList<bool> written;
    written.reserve(files.size());
    for (const auto &[path, bytes] : files)
        written.append(write(path, bytes).isEmpty());
    return written;
}

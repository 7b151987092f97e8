/*
 * Checks whether a path is open to others than the current user, and opens one up on demand. The
 * same three functions are built in two ways, chosen by platform: one reads and edits the Windows
 * access list, the other compares and sets permission bits. The Windows half leans on the helpers
 * in the unnamed namespace for the user's SID, a printable SID and the native path. No state is
 * kept between calls.
 */
#include "support/file_privacy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_WIN
#include <vector>

#include <aclapi.h>
#include <sddl.h>
#include <windows.h>

namespace {
// The SID is copied out because it points into the token buffer, which is freed on return. Empty
// when the token cannot be read; problem() then reports the user's own entries too.
std::vector<char> currentUserSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    // This call only asks for the size: the structure is followed by a SID of variable length.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<char> user(size ? size : 1);
    const bool got = size && GetTokenInformation(token, TokenUser, user.data(), size, &size);
    CloseHandle(token);
    if (!got)
        return {};
    const PSID sid = reinterpret_cast<TOKEN_USER *>(user.data())->User.Sid;
    return std::vector<char>(static_cast<char *>(sid), static_cast<char *>(sid) + GetLengthSid(sid));
}

QString sidText(PSID sid)
{
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text))
        return QStringLiteral("?");
    const QString out = QString::fromWCharArray(text);
    LocalFree(text);
    return out;
}

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
}
} // namespace

QString FilePrivacy::problem(const QString &path, int)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("%1 does not exist").arg(path);
    std::vector<char> me = currentUserSid();
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (GetNamedSecurityInfoW(nativePath(path).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              &dacl, nullptr, &sd)
        != ERROR_SUCCESS)
        return QStringLiteral("%1: its access list cannot be read").arg(path);
    QStringList others;
    // A null list grants everyone full access, while an empty one grants nobody anything. The loop
    // is skipped when it is null.
    if (!dacl)
        others.append(QStringLiteral("everyone (no list)"));
    for (DWORD i = 0; dacl && i < dacl->AceCount; ++i) {
        void *ace = nullptr;
        if (!GetAce(dacl, i, &ace))
            continue;
        // A denying entry only takes rights away, so it exposes nothing.
        if (static_cast<ACE_HEADER *>(ace)->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        // The SID is stored in place at the end of the entry, so the address of its first field is
        // the SID.
        auto *sid = reinterpret_cast<PSID>(&static_cast<ACCESS_ALLOWED_ACE *>(ace)->SidStart);
        // The system account reads every file whatever the list says.
        if ((me.empty() || !EqualSid(sid, me.data())) && !IsWellKnownSid(sid, WinLocalSystemSid))
            others.append(sidText(sid));
    }
    // The list and its SIDs lie inside this descriptor, so it is freed only after the loop.
    LocalFree(sd);
    return others.isEmpty() ? QString() : QStringLiteral("%1 grants %2").arg(path, others.join(u' '));
}

bool FilePrivacy::widen(const QString &path, int)
{
    const std::wstring native = nativePath(path);
    PACL old = nullptr;
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (GetNamedSecurityInfoW(native.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &old,
                              nullptr, &sd)
        != ERROR_SUCCESS)
        return false;
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
    EXPLICIT_ACCESS_W entry{};
    entry.grfAccessPermissions = GENERIC_READ;
    entry.grfAccessMode = GRANT_ACCESS;
    entry.grfInheritance = NO_INHERITANCE;
    entry.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    entry.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    entry.Trustee.ptstrName = reinterpret_cast<LPWSTR>(everyone);
    PACL wider = nullptr;
    // Builds a new list from the old one plus the entry; the old list lives in the descriptor,
    // which must therefore outlast this call.
    bool done = SetEntriesInAclW(1, &entry, old, &wider) == ERROR_SUCCESS;
    done = done
        && SetNamedSecurityInfoW(const_cast<LPWSTR>(native.c_str()), SE_FILE_OBJECT,
                                 DACL_SECURITY_INFORMATION | UNPROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                 wider, nullptr)
            == ERROR_SUCCESS;
    LocalFree(wider);
    FreeSid(everyone);
    LocalFree(sd);
    return done;
}

bool FilePrivacy::newFilesInheritTheFolderList()
{
    // Wine's ntdll exports this function and the one of Windows does not.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return !(ntdll && GetProcAddress(ntdll, "wine_get_version"));
}

#else
#include <sys/stat.h>

QString FilePrivacy::problem(const QString &path, int mode)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("%1 does not exist").arg(path);
    // Drops the file type bits: a regular file with 0100644 gives 0644, so with 0600 expected the
    // message ends in "is 644".
    const int actual = int(st.st_mode & 07777);
    return actual == mode ? QString() : QStringLiteral("%1 is %2").arg(path, QString::number(actual, 8));
}

bool FilePrivacy::widen(const QString &path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

bool FilePrivacy::newFilesInheritTheFolderList()
{
    return true;
}
#endif

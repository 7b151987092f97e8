#pragma once

#include <QtGlobal>
#include <exception>

// The largest backup document read: far above any real library (a hundred
// thousand links take some tens of MiB), and low enough that decoding one
// stays within memory.
inline constexpr qint64 kMaxBackupDocumentBytes = 64 * 1024 * 1024;

// A backup document (a file, a download) longer than the limit; refused
// before it is decoded, so nothing changes.
class BackupTooLargeException : public std::exception {
public:
    const char *what() const noexcept override { return "The backup is larger than this app reads (64 MiB)."; }
};

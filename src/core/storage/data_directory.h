#pragma once

#include <QString>
#include <stdexcept>

// Where the library lives: the per-user application-support folder, or the
// folder given with --data-dir / QUILLBOX_DATA_DIR (tests, portable use).
class DataDirectory {
public:
    // Sets the override for this run (empty clears it). Called by the host
    // before anything touches the library.
    static void setOverride(const QString &path);
    static QString override();

    // The absolute folder path, created if missing; throws DataDirectoryError
    // when no such folder can be had.
    static QString path();
    // As path(), but an empty string instead of an error.
    static QString pathOrEmpty();
    // The library database file inside path().
    static QString databaseFilePath();

    static inline const QString databaseFileName = QStringLiteral("quill_keeper.sqlite");
};

class DataDirectoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

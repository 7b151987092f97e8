/*
 * Settles where the application keeps its data: the path set in the program, then the environment
 * variable, then Qt's standard location. Nothing is cached, so each path() call resolves the
 * folder again and makes sure it exists.
 */
#include "core/storage/data_directory.h"
#include "core/storage/private_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString &overridePath()
{
    static QString p;
    return p;
}
} // namespace

void DataDirectory::setOverride(const QString &path)
{
    overridePath() = path;
}

QString DataDirectory::override()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return qEnvironmentVariable("QUILLBOX_DATA_DIR");
}

QString DataDirectory::path()
{
    QString dir = override();
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        throw DataDirectoryError("The application data folder could not be determined.");
    // A relative override is resolved against the current working directory.
    const QString absolute = QFileInfo(dir).absoluteFilePath();
    // Owner-only: everything the library keeps lives below it.
    if (!PrivateFiles::makeFolder(absolute))
        throw DataDirectoryError(("The application data folder could not be created: " + absolute).toStdString());
    return QDir::cleanPath(absolute);
}

// For callers that cannot handle exceptions: an empty string stands for any failure in path().
QString DataDirectory::pathOrEmpty()
{
    try {
        return path();
    } catch (...) {
        return {};
    }
}

QString DataDirectory::databaseFilePath()
{
    return QDir(path()).filePath(databaseFileName);
}

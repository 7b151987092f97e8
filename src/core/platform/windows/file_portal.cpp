#include "core/platform/file_portal.h"

// Windows has no desktop portal; its own dialogs are native windows that Qt
// shows for the window's FileDialog.
FilePortal::FilePortal(QObject *parent) : QObject(parent) { }

QCoro::Task<FilePortal::Answer> FilePortal::openFile(QString, QString, QStringList, QString)
{
    co_return Answer{};
}

QCoro::Task<FilePortal::Answer> FilePortal::saveFile(QString, QString, QStringList, QString, QString)
{
    co_return Answer{};
}

QCoro::Task<FilePortal::Answer> FilePortal::request(QString, QString, QString, QStringList, QString, QString)
{
    co_return Answer{};
}

bool FilePortal::systemDialogsAreNative()
{
    return true;
}

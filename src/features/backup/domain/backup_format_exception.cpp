/*
 * Stores both texts at construction; toString() reads m_message, which declaration order
 * initialises before m_what.
 */
#include "features/backup/domain/backup_format_exception.h"

BackupFormatException::BackupFormatException(QString message)
    : m_message(std::move(message))
    , m_what(toString().toStdString())
{
}

QString BackupFormatException::toString() const
{
    return QStringLiteral("BackupFormatException: ") + m_message;
}

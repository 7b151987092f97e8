/*
 * Takes random identifiers from QUuid and drops the surrounding braces.
 */
#include "core/utils/ids.h"

#include <QUuid>

QString uuidV4()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

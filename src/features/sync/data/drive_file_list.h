#pragma once

#include "features/sync/domain/drive_file.h"

#include <QByteArrayView>
#include <QList>
#include <optional>

// The files of a Drive "files.list" answer. Nothing when the body is not a
// JSON object; an object without a "files" array lists no file. Entries that
// are not objects are skipped, members of the wrong type read as absent.
std::optional<QList<DriveFile>> parseDriveFileList(QByteArrayView body);

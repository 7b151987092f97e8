#pragma once

#include "core/utils/instant.h"
#include "features/sync/domain/drive_file.h"

#include <QList>
#include <optional>

namespace RemoteSnapshot {
// The name of the one file sync keeps in the user's Drive.
inline constexpr char fileName[] = "quill_keeper_backup.json";
// The application property holding the instant of the upload that wrote the file.
inline constexpr char exportedAtProperty[] = "exportedAt";
} // namespace RemoteSnapshot

// When the file was last uploaded: its "exportedAt" property, else Drive's
// modification time, else the zero instant.
Instant remoteModifiedInstant(const DriveFile &file);

// The file to sync with when several carry the name: files without an id are
// dropped; the latest remote instant wins, ties go to the smaller id.
std::optional<DriveFile> selectRemoteSnapshot(const QList<DriveFile> &files);

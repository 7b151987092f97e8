/*
 * Picks one file from a Drive listing by comparing the instants that remoteModifiedInstant()
 * derives. With distinct ids, the choice does not depend on the order of the listing.
 */
#include "features/sync/domain/remote_snapshot.h"

Instant remoteModifiedInstant(const DriveFile &file)
{
    const auto exported = file.appProperties.constFind(QString::fromLatin1(RemoteSnapshot::exportedAtProperty));
    if (exported != file.appProperties.constEnd()) {
        // A property that does not parse falls through to the modification time.
        if (auto parsed = Instant::parse(*exported))
            return *parsed;
    }
    if (file.modifiedTime) {
        if (auto parsed = Instant::parse(*file.modifiedTime))
            return *parsed;
    }
    return Instant();
}

std::optional<DriveFile> selectRemoteSnapshot(const QList<DriveFile> &files)
{
    std::optional<DriveFile> best;
    Instant bestInstant;
    for (const DriveFile &file : files) {
        if (!file.id || file.id->isEmpty())
            continue;
        const Instant instant = remoteModifiedInstant(file);
        // `best` is tested first because the tie-break reads its id. At equal instants "a"
        // replaces "b", but "b" does not replace "a".
        if (!best || instant > bestInstant || (instant == bestInstant && *file.id < *best->id)) {
            best = file;
            bestInstant = instant;
        }
    }
    return best;
}

#pragma once

#include <QMap>
#include <QString>
#include <optional>

// One entry of a Drive file listing, as much of it as sync reads.
struct DriveFile {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> modifiedTime;
    QMap<QString, QString> appProperties;

    friend bool operator==(const DriveFile &, const DriveFile &) = default;
};

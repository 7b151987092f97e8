#pragma once

#include <QString>

// The running program's version name and build number, from the build.
struct AppVersion {
    QString versionName;
    QString buildNumber;
    static AppVersion current();
    // "{version} ({build})"
    QString display() const { return QStringLiteral("%1 (%2)").arg(versionName, buildNumber); }
};

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Which PAM service verifies the owner, and where service files are looked
// up. The names are fixed when the application is built (by default its own
// "quillbox" service, else the system's standard "login" service) and never
// read from the environment: whoever can set the application's environment
// must not be able to point the lock at a service that lets anyone in.
struct PamServiceConfig {
    QStringList services;
    QStringList directories;

    // The build's services, looked up where the system's PAM reads them.
    static PamServiceConfig fromBuild();
    // A service name is a plain file name: letters, digits, ".", "_", "-",
    // not starting with ".". Anything else is never looked up.
    static bool isValidServiceName(const QString &name);
    // The first service that has a file in one of the directories.
    std::optional<QString> resolve() const;
};

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Which PAM service verifies the owner, and where service files are looked
// up. By default the application's own "quillbox" service, else the system's
// standard "login" service. QUILLBOX_PAM_SERVICE names a single service
// instead (tests, and systems that want a dedicated one). When PAM calls are
// redirected by pam_wrapper (PAM_WRAPPER=1), its service folder is the one
// that counts, as it is the one PAM will read.
struct PamServiceConfig {
    QStringList services;
    QStringList directories;

    static PamServiceConfig fromEnvironment();
    // A service name is a plain file name: letters, digits, ".", "_", "-",
    // not starting with ".". Anything else is never looked up.
    static bool isValidServiceName(const QString &name);
    // The first service that has a file in one of the directories.
    std::optional<QString> resolve() const;
};

/*
 * Builds the list of PAM service names from the build settings and picks the first usable one.
 * fromBuild fills the names and directories; resolve then passes each name through
 * isValidServiceName before it touches the disk.
 */
#include "features/app_lock/data/pam_service_config.h"

#include "build_config.h"

#include <QDir>
#include <QFileInfo>

PamServiceConfig PamServiceConfig::fromBuild()
{
    PamServiceConfig config;
    for (const char *name : {QUILLBOX_PAM_SERVICE, QUILLBOX_PAM_FALLBACK_SERVICE}) {
        const QString service = QString::fromUtf8(name);
        // Two equal build names give one entry.
        if (!service.isEmpty() && !config.services.contains(service))
            config.services << service;
    }
    config.directories = {QStringLiteral("/etc/pam.d"), QStringLiteral("/usr/lib/pam.d")};
    return config;
}

bool PamServiceConfig::isValidServiceName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'.') || name.size() > 64)
        return false;
    // Only ASCII passes, and no slash, so a name cannot lead out of the directory it is joined to.
    for (QChar ch : name) {
        const char16_t c = ch.unicode();
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.'
            || c == u'_' || c == u'-';
        if (!ok)
            return false;
    }
    return true;
}

std::optional<QString> PamServiceConfig::resolve() const
{
    // Service order outranks directory order: a first service found only in the second directory
    // still beats a second service found in the first.
    for (const QString &service : services) {
        if (!isValidServiceName(service))
            continue;
        for (const QString &dir : directories) {
            if (QFileInfo(QDir(dir).filePath(service)).isFile())
                return service;
        }
    }
    return std::nullopt;
}

#include "features/app_lock/data/pam_service_config.h"

#include <QDir>
#include <QFileInfo>

PamServiceConfig PamServiceConfig::fromEnvironment()
{
    PamServiceConfig config;
    const QString configured = qEnvironmentVariable("QUILLBOX_PAM_SERVICE");
    if (!configured.isEmpty())
        config.services = {configured};
    else
        config.services = {QStringLiteral("quillbox"), QStringLiteral("login")};

    const QString wrapperDir = qEnvironmentVariable("PAM_WRAPPER_SERVICE_DIR");
    if (qEnvironmentVariable("PAM_WRAPPER") == QStringLiteral("1") && !wrapperDir.isEmpty())
        config.directories = {wrapperDir};
    else
        config.directories = {QStringLiteral("/etc/pam.d"), QStringLiteral("/usr/lib/pam.d")};
    return config;
}

bool PamServiceConfig::isValidServiceName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'.') || name.size() > 64)
        return false;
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

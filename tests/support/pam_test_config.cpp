/*
 * Starts from the build's configuration and overrides services and directories independently, so
 * an unset or empty variable leaves the build's value in place.
 */
#include "support/pam_test_config.h"

#include <QtGlobal>

PamServiceConfig pamServiceConfigFromTestEnvironment()
{
    PamServiceConfig config = PamServiceConfig::fromBuild();
    const QString service = qEnvironmentVariable("QUILLBOX_PAM_SERVICE");
    if (!service.isEmpty())
        config.services = {service};
    const QString wrapperDir = qEnvironmentVariable("PAM_WRAPPER_SERVICE_DIR");
    if (qEnvironmentVariable("PAM_WRAPPER") == QStringLiteral("1") && !wrapperDir.isEmpty())
        config.directories = {wrapperDir};
    return config;
}

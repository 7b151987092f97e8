/*
 * Builds the version from two string literals fixed at compile time.
 */
#include "core/platform/app_version.h"

#include "build_config.h"

AppVersion AppVersion::current()
{
    return {QStringLiteral(QUILLBOX_VERSION_NAME), QStringLiteral(QUILLBOX_BUILD_NUMBER)};
}

#pragma once

#include "features/app_lock/data/pam_service_config.h"

// The PAM services a test process verifies with. Only test executables link
// this: the application itself takes its services from the build alone.
// QUILLBOX_PAM_SERVICE names the one service to use instead of the build's;
// when PAM is redirected by pam_wrapper (PAM_WRAPPER=1), its service folder
// PAM_WRAPPER_SERVICE_DIR is where the service files are looked up, as that
// is the folder PAM will read.
PamServiceConfig pamServiceConfigFromTestEnvironment();

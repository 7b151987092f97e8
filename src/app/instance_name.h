#pragma once

#include <QString>

// The path (Linux) or pipe name (Windows) the running Quillbox listens on, in
// the user's private runtime folder. QUILLBOX_INSTANCE_KEY (letters, digits,
// "-" and "_") gives it another name, so tests run side by side without
// meeting the user's instance. Shared by the window and the native host.
QString instanceServerName();

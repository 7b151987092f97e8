#pragma once

#include <QString>

// Every settings key the application reads or writes, in one place so that
// owners do not collide. Values are plain text; each owner reads its own
// forms and treats anything unrecognised as its default.
namespace SettingsKeys {
inline const QString themeMode = QStringLiteral("theme_mode");                   // "light" | "dark" | "system"
inline const QString language = QStringLiteral("language");                      // "en" | "ar" | "system"
inline const QString appLockEnabled = QStringLiteral("app_lock_enabled");        // "true" | "false"
inline const QString appLockTimeout = QStringLiteral("app_lock_timeout");        // "immediately" | "1m" | "5m" | "15m"
inline const QString firstRunDismissed = QStringLiteral("first_run_dismissed");  // "true"
inline const QString recentSearches = QStringLiteral("recent_searches");         // JSON array of texts
inline const QString syncAutoEnabled = QStringLiteral("sync_auto_enabled");      // "true" | "false"
inline const QString syncLastSyncedAt = QStringLiteral("sync_last_synced_at");   // ISO-8601 UTC instant
inline const QString fileDialogFolder = QStringLiteral("file_dialog_folder");  // the folder a file was last chosen in
inline const QString listDensity = QStringLiteral("list_density");             // "comfortable" | "compact"
inline const QString searchLetterVariants = QStringLiteral("search_letter_variants"); // "true" | "false"
inline const QString sortOption = QStringLiteral("sort_option");                // e.g. "name:asc"
} // namespace SettingsKeys

// The view and preference keys of the view_preferences table are in
// features/view_preferences/domain/view_keys.h.

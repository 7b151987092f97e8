#pragma once

#include <QCoroTask>
#include "core/context/service_context.h"

#include <QObject>

#include <functional>

class BackupService;
class BookmarkExportService;
class BookmarkImportService;
class DailyBackupScheduler;
class UrlLauncher;
class OpenFileDialog;
class SaveFileDialog;

// What the backup tiles of the settings screen use, handed to one QML engine
// by the composition root (see EngineContext). Empty until a library is open
// and again after it closed.
struct BackupServices {
    BackupService *backup = nullptr;
    BookmarkImportService *bookmarks = nullptr;
    OpenFileDialog *openDialog = nullptr;
    SaveFileDialog *saveDialog = nullptr;
    // Makes everything the restored library changes take effect: theme,
    // language, view choices, app lock, first-run flag; then sweeps the
    // icon folder. Never raises.
    std::function<QCoro::Task<>()> afterRestore;
    // The automatic daily copies (their folder, the last one, the last
    // failure) and what opens that folder in the file manager.
    DailyBackupScheduler *dailyBackups = nullptr;
    UrlLauncher *launcher = nullptr;
    // Writes the library as a browser bookmark file.
    BookmarkExportService *bookmarkExport = nullptr;
};

class BackupContext : public ServiceContext<BackupServices> {
    Q_OBJECT
public:
    explicit BackupContext(QObject *parent) : ServiceContext(parent) { }

    bool ready() const { return services().backup && services().openDialog && services().saveDialog; }
};

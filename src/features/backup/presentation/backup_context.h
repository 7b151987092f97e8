#pragma once

#include <QCoroTask>
#include <QObject>

#include <functional>

class BackupService;
class BookmarkImportService;
class OpenFileDialog;
class SaveFileDialog;

// What the backup tiles of the settings screen use, handed to one QML engine
// by the composition root (see EngineContext). Empty until a library is open
// and again after it closed.
class BackupContext : public QObject {
    Q_OBJECT
public:
    struct Services {
        BackupService *backup = nullptr;
        BookmarkImportService *bookmarks = nullptr;
        OpenFileDialog *openDialog = nullptr;
        SaveFileDialog *saveDialog = nullptr;
        // Makes everything the restored library changes take effect: theme,
        // language, view choices, app lock, first-run flag; then sweeps the
        // icon folder. Never raises.
        std::function<QCoro::Task<>()> afterRestore;
    };

    explicit BackupContext(QObject *parent) : QObject(parent) { }

    const Services &services() const { return m_services; }
    bool ready() const { return m_services.backup && m_services.openDialog && m_services.saveDialog; }
    void setServices(const Services &services)
    {
        m_services = services;
        emit changed();
    }

signals:
    void changed();

private:
    Services m_services;
};

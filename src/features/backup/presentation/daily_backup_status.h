#pragma once

#include "core/l10n/medium_date.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

class BackupContext;
class DailyBackupScheduler;
class UrlLauncher;

// The automatic backups as the settings screen shows them: the day of the
// newest copy, why the last attempt failed (only ever shown here), and a
// way to open their folder. Texts in the language in force: bind them
// together with UiLanguage.language.
class DailyBackupStatus : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Counts the changes of what the texts say.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString lastBackupText READ lastBackupText NOTIFY changed)
    Q_PROPERTY(QString failureText READ failureText NOTIFY changed)
public:
    explicit DailyBackupStatus(QObject *parent = nullptr);
    // Over given parts (tests); otherwise the engine's BackupContext.
    DailyBackupStatus(DailyBackupScheduler *scheduler, UrlLauncher *launcher, QObject *parent = nullptr);

    void classBegin() override { }
    void componentComplete() override;

    int revision() const { return m_revision; }
    // A scheduler is there (a library is open).
    bool available() const { return scheduler() != nullptr; }
    bool failed() const;

    // "Last automatic backup: Dec 16, 2026" or "No automatic backup yet".
    QString lastBackupText() const;
    // "The last automatic backup failed: <reason>", or empty.
    QString failureText() const;
    // Looks at the folder again (copies may have come or gone outside).
    Q_INVOKABLE void refresh();
    // Opens the folder of the copies (made first if missing) in the file
    // manager; false when the system refused.
    Q_INVOKABLE bool openFolder();

signals:
    void changed();

private:
    DailyBackupScheduler *scheduler() const;
    UrlLauncher *launcher() const;
    void attach();
    void bump();

    QPointer<BackupContext> m_context;
    QPointer<DailyBackupScheduler> m_scheduler;
    QPointer<DailyBackupScheduler> m_attached;
    UrlLauncher *m_launcher = nullptr;
    bool m_own = false;
    int m_revision = 0;
    mutable MediumDateFormatter m_dates;
};

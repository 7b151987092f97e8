#include "features/backup/presentation/daily_backup_status.h"
#include "core/storage/private_files.h"

#include "core/context/engine_context.h"
#include "core/platform/url_launcher.h"
#include "features/backup/application/daily_backup_scheduler.h"
#include "features/backup/presentation/backup_context.h"
#include "features/backup/presentation/folder_reveal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QUrl>

DailyBackupStatus::DailyBackupStatus(QObject *parent) : QObject(parent) { }

DailyBackupStatus::DailyBackupStatus(DailyBackupScheduler *scheduler, UrlLauncher *launcher, QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_launcher(launcher), m_own(true)
{
    attach();
}

void DailyBackupStatus::componentComplete()
{
    m_context = EngineContext::of<BackupContext>(this);
    // A library opened or closed: another scheduler, or none.
    if (m_context)
        connect(m_context, &BackupContext::changed, this, [this] {
            attach();
            bump();
        });
    attach();
    // The screen's bindings read these properties before this call, while
    // no context was known yet: they must read them again.
    bump();
}

DailyBackupScheduler *DailyBackupStatus::scheduler() const
{
    if (m_own)
        return m_scheduler;
    return m_context ? m_context->services().dailyBackups : nullptr;
}

UrlLauncher *DailyBackupStatus::launcher() const
{
    if (m_own)
        return m_launcher;
    return m_context ? m_context->services().launcher : nullptr;
}

void DailyBackupStatus::attach()
{
    DailyBackupScheduler *current = scheduler();
    if (current == m_attached)
        return;
    if (m_attached)
        disconnect(m_attached, nullptr, this, nullptr);
    m_attached = current;
    if (current) {
        connect(current, &DailyBackupScheduler::changed, this, &DailyBackupStatus::bump);
        // Copies may have come or gone since the last look.
        current->rescan();
    }
}

void DailyBackupStatus::bump()
{
    ++m_revision;
    emit changed();
}

void DailyBackupStatus::refresh()
{
    if (DailyBackupScheduler *s = scheduler())
        s->rescan();
}

bool DailyBackupStatus::failed() const
{
    DailyBackupScheduler *s = scheduler();
    return s && !s->lastError().isEmpty();
}

QString DailyBackupStatus::lastBackupText() const
{
    DailyBackupScheduler *s = scheduler();
    const std::optional<QDate> day = s ? s->lastBackupDay() : std::nullopt;
    if (!day)
        return QCoreApplication::translate("DailyBackups", "No automatic backup yet");
    // Noon of that day: the same date in the local zone whatever the offset.
    const Instant noon = Instant::fromMillis(QDateTime(*day, QTime(12, 0)).toMSecsSinceEpoch());
    return QCoreApplication::translate("DailyBackups", "Last automatic backup: %1").arg(m_dates.format(noon));
}

QString DailyBackupStatus::failureText() const
{
    DailyBackupScheduler *s = scheduler();
    if (!s || s->lastError().isEmpty())
        return {};
    // The system's reason keeps its own direction inside an Arabic sentence.
    return QCoreApplication::translate("DailyBackups", "The last automatic backup failed: %1")
        .arg(QChar(0x2068) + s->lastError() + QChar(0x2069));
}

bool DailyBackupStatus::openFolder()
{
    DailyBackupScheduler *s = scheduler();
    UrlLauncher *l = launcher();
    if (!s || s->folder().isEmpty())
        return false;
    PrivateFiles::makeFolder(s->folder());
    return FolderReveal::open(l, s->folder());
}

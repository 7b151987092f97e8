/*
 * Runs the export, import and bookmark actions as coroutines on one object, which admits one at a
 * time through a shared running name. Each run takes that slot with begin(), copies the services,
 * waits for dialogs, answers and background work, turns exceptions into messages and gives the
 * slot back with end(). The object can be destroyed during a wait, so each run holds a guarded
 * pointer to it and tests that before end(). Questions to the screen go out as signals and come
 * back through answer boxes; progress and cancelling pass through atomics shared with the write
 * job.
 */
#include "features/backup/presentation/backup_actions.h"
#include "core/storage/private_files.h"

#include "core/context/engine_context.h"
#include "core/controls/app_messages.h"
#include "core/platform/file_dialogs.h"
#include "core/utils/answer_box.h"
#include "features/backup/application/backup_service.h"
#include "features/backup/application/daily_backup_scheduler.h"
#include "features/backup/domain/backup_format_exception.h"
#include "features/backup/domain/backup_too_large_exception.h"
#include "features/backup/domain/import_aborted_exception.h"
#include "features/backup/presentation/backup_context.h"
#include "features/backup/presentation/folder_reveal.h"
#include "features/backup/data/backup_files.h"
#include "features/backup/domain/backup_data.h"
#include "core/l10n/medium_date.h"
#include "features/bookmark_export/application/bookmark_export_service.h"
#include "features/bookmark_import/application/bookmark_import_service.h"
#include "features/bookmark_import/domain/bookmark_import_messages.h"
#include "features/bookmark_import/domain/chromium_bookmarks_reader.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJSValue>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoroFuture>
#include <QSaveFile>
#include <QTimer>

namespace {

// Without an AppMessages instance the text is dropped, so an action's outcome never depends on it
// being shown.
void show(const QString &text, AppMessageTone tone = AppMessageTone::neutral)
{
    if (AppMessages *messages = AppMessages::instance())
        messages->show(text, tone);
}

QString somethingWentWrong()
{
    // A free function has no tr(), so the context is named by hand; it is the one tr() uses inside
    // the class.
    return QCoreApplication::translate("BackupActions", "Something went wrong");
}

// Writes the whole file or, on any failure, leaves what was there.
void writeAtomically(const QString &path, const QByteArray &bytes)
{
    // Readable by this user only: the file holds the whole library.
    if (const QString failure = PrivateFiles::write(path, bytes); !failure.isEmpty())
        throw std::runtime_error(failure.toStdString());
}

// The copy of the library taken before a restore could not be kept; the
// restore then changes nothing.
struct CopyNotKept {
};

QString counted(const char *one, const char *many, qsizetype n)
{
    // The counted texts the bookmark import shows, in the same words.
    if (n == 1)
        return QCoreApplication::translate("BookmarkImport", one);
    // Fills %n with the number, so 0 gives "0 links" and 12 gives "12 links"; 1 has its own text
    // above.
    return QCoreApplication::translate("BookmarkImport", many, nullptr, int(n));
}

} // namespace

QString BackupActions::restorePreview(const BackupData &data)
{
    MediumDateFormatter dates;
    // One arg() call fills all three places in a single pass, so a percent sign in an inserted
    // text is not taken for a place marker.
    return tr("Backup from %1: %2, %3")
        .arg(dates.format(data.exportedAt),
             counted("1 category", "%n categories", data.categories.size()),
             counted("1 link", "%n links", data.links.size()));
}

BackupActions::BackupActions(QObject *parent) : QObject(parent) { }

BackupActions::BackupActions(BackupContext &context, QObject *parent) : QObject(parent), m_context(&context) { }

BackupActions::~BackupActions()
{
    // A write job holds its own reference to the flag, so it can still read it after this object
    // is gone and stops at its next progress call.
    if (m_cancel)
        m_cancel->store(true);
}

BackupContext *BackupActions::context() const
{
    // A context passed to the constructor wins even when it isn't ready: the answer is then null,
    // not the engine's context. Once that context is destroyed the guarded pointer is null and the
    // engine is asked instead.
    if (m_context)
        return m_context->ready() ? m_context.data() : nullptr;
    BackupContext *context = EngineContext::of<BackupContext>(this);
    return context && context->ready() ? context : nullptr;
}

QString BackupActions::suggestedFileName(const QDateTime &localNow)
{
    // Fixed-width digits from year down to second make the names sort by time, and keep colons out
    // of the file name.
    return QStringLiteral("quillbox_backup_%1.json").arg(localNow.toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

// True means the caller now owns the slot and must call end(). After false it must return without
// end(), which would clear the state of the action that is running. True also proves that a ready
// context exists, so callers use context() right after it, before their first wait, without a null
// check.
bool BackupActions::begin(const QString &action)
{
    // One backup action at a time: a second tap does nothing.
    if (!m_running.isEmpty() || !context())
        return false;
    m_running = action;
    emit runningChanged();
    return true;
}

void BackupActions::end()
{
    // All the state is cleared before either signal, so a handler that reads the properties or
    // starts the next action finds the object idle. Resetting the flag only drops this object's
    // reference to it.
    m_running.clear();
    m_done = 0;
    m_total = 0;
    m_cancel.reset();
    emit progressChanged();
    emit runningChanged();
}

QCoro::Task<bool> BackupActions::confirm(QString title, QString text, QString confirmLabel)
{
    AppMessages *messages = AppMessages::instance();
    // With nowhere to ask, the answer is no: a restore or an import must not go ahead unconfirmed.
    if (!messages)
        co_return false;
    auto answer = std::make_shared<AnswerBox>();
    messages->confirm(title, text, confirmLabel, [answer](bool yes) { answer->set(yes); });
    auto waiting = AnswerBox::wait(answer);
    // The callback and this wait share the box, so the answer arrives even if it is given before
    // the wait begins. An empty answer converts to false.
    const QVariant yes = co_await waiting;
    co_return yes.toBool();
}

void BackupActions::exportData()
{
    // The coroutine starts at once and runs on after the returned task is dropped. The same holds
    // for the four other starters.
    runExport();
}

void BackupActions::importData()
{
    runImport();
}

void BackupActions::importBookmarks()
{
    runBookmarkImport();
}

void BackupActions::importFromBrowser()
{
    runBrowserImport();
}

void BackupActions::exportBookmarks()
{
    runBookmarkExport();
}

QString BackupActions::suggestedBookmarksFileName(const QDateTime &localNow)
{
    // Only the day is in the name, so a second export on one day suggests the same file.
    return QStringLiteral("quillbox_bookmarks_%1.html").arg(localNow.toString(QStringLiteral("yyyyMMdd")));
}

void BackupActions::followProgress(qsizetype total, const std::shared_ptr<std::atomic<qsizetype>> &written,
                                   QTimer &poll)
{
    // With 9999 records nothing is shown and the total stays 0; with 10000 progress appears.
    // Callers store m_cancel before this call, so the flag is there by the time the screen learns
    // of the progress.
    if (total < progressThreshold)
        return;
    m_total = int(total);
    emit progressChanged();
    QPointer<BackupActions> self(this);
    connect(&poll, &QTimer::timeout, this, [self, written] {
        // The job only stores a number in the atomic; this timer, which runs on the object's own
        // thread, turns it into a signal. That limits updates to ten a second however fast records
        // are written, and a tick without a change emits nothing.
        if (self && self->m_done != int(written->load())) {
            self->m_done = int(written->load());
            emit self->progressChanged();
        }
    });
    poll.start(100);
}

QCoro::Task<> BackupActions::runBookmarkExport()
{
    if (!begin(QStringLiteral("bookmarksExport")))
        co_return;
    QPointer<BackupActions> self(this);
    const BackupContext::Services services = context()->services();
    auto written = std::make_shared<std::atomic<qsizetype>>(0);
    QTimer poll;
    try {
        // A context can be ready without this service, so it is tested before the user is asked
        // for a file. The exception ends in the general message below.
        if (!services.bookmarkExport)
            throw std::runtime_error("no bookmark export");
        auto asking = services.saveDialog->saveFile(
            tr("Export bookmarks"), suggestedBookmarksFileName(QDateTime::currentDateTime()), QStringLiteral("html"));
        const std::optional<QString> path = co_await asking;
        // A dismissed dialog gives no path; the run then ends without a message.
        if (path && self) {
            // The count is taken before the export because it decides whether progress is shown at
            // all.
            auto counting = services.bookmarkExport->linkCount();
            const qsizetype total = co_await counting;
            if (!self)
                co_return;
            auto cancel = std::make_shared<std::atomic<bool>>(false);
            m_cancel = cancel;
            followProgress(total, written, poll);
            auto exporting = services.bookmarkExport->exportHtml(
                std::nullopt, [written, cancel](qsizetype done, qsizetype) {
                    // Leaving the job stops the export before any file is made.
                    if (cancel->load())
                        throw ImportAbortedException();
                    written->store(done);
                });
            // The whole file is built in memory before the path is touched, so a cancelled or
            // failed export leaves an existing file at that path as it was.
            const BookmarkExport result = co_await exporting;
            if (self) {
                // Whole or not at all, readable by this user only.
                if (const QString failure = PrivateFiles::write(*path, result.html); !failure.isEmpty())
                    show(tr("Couldn't save the bookmarks: %1").arg(failure));
                else
                    show(tr("Bookmarks exported: %n link(s)", nullptr, int(result.links)), AppMessageTone::success);
            }
        }
    } catch (const ImportAbortedException &) {
        show(tr("Export cancelled. Nothing was saved."));
    } catch (...) {
        show(somethingWentWrong());
    }
    // Stopped before end() resets the counters, so no later tick can put an old number back. An
    // early return needs no stop, because the timer is local and goes with the coroutine.
    poll.stop();
    if (self)
        self->end();
}

QCoro::Task<> BackupActions::runExport()
{
    if (!begin(QStringLiteral("export")))
        co_return;
    QPointer<BackupActions> self(this);
    const BackupContext::Services services = context()->services();
    try {
        // The document is made before the dialog opens: it holds the library as it was when the
        // export started, and a failure shows before a file name is asked for.
        auto exporting = services.backup->exportBackup();
        const QByteArray document = co_await exporting;
        auto asking = services.saveDialog->saveFile(tr("Export data"), suggestedFileName(QDateTime::currentDateTime()),
                                                    QStringLiteral("json"));
        const std::optional<QString> path = co_await asking;
        if (path) {
            writeAtomically(*path, document);
            const QString folder = QFileInfo(*path).absolutePath();
            // The launcher is looked up when the action runs: the library
            // (and its services) may have closed since.
            QPointer<BackupContext> owner(context());
            if (AppMessages *messages = AppMessages::instance())
                messages->show(tr("Backup saved to %1").arg(FolderReveal::isolated(folder)), AppMessageTone::success,
                               tr("Open folder"), [owner, folder] {
                                   FolderReveal::open(owner ? owner->services().launcher : nullptr, folder);
                               });
        }
    } catch (...) {
        show(somethingWentWrong());
    }
    if (self)
        self->end();
}

QCoro::Task<> BackupActions::runImport()
{
    if (!begin(QStringLiteral("import")))
        co_return;
    QPointer<BackupActions> self(this);
    const BackupContext::Services services = context()->services();
    try {
        // The automatic daily copies are the likeliest pick: the dialog opens
        // in their folder when there is one.
        const QString start = services.dailyBackups ? services.dailyBackups->folder() : QString();
        auto opening = services.openDialog->openFile(tr("Import data"), {QStringLiteral("json")}, start);
        const std::optional<QByteArray> document = co_await opening;
        if (document) {
            // The file is read first: a bad one is refused before anything
            // is asked, and the question says what the file holds.
            auto decoding = BackupService::decodeOffThread(*document);
            std::shared_ptr<const BackupData> data = co_await decoding;
            auto asking = confirm(tr("Restore backup?"),
                                  restorePreview(*data) + QStringLiteral("\n\n")
                                      + tr("This replaces all current categories, links, and settings. A copy of "
                                           "them is kept in the backups folder first."),
                                  tr("Import data"));
            if (co_await asking) {
                // The library about to be replaced is kept as a backup
                // document first, as before a pull; without it nothing changes.
                const QString backups = services.dailyBackups ? services.dailyBackups->folder() : QString();
                // Without a folder no copy can be kept, so the restore ends here, before
                // importDecoded() has changed anything.
                if (backups.isEmpty())
                    throw CopyNotKept{};
                auto exporting = services.backup->exportBackup();
                QByteArray current = co_await exporting;
                // The work runs on another thread, so it owns all it needs: the folder, the bytes
                // and a time fixed before it starts. Failures come back as false and are turned
                // into CopyNotKept on this side.
                auto keep = [backups, current = std::move(current), now = QDateTime::currentDateTime()]() {
                    try {
                        BackupFolder(backups).keep(current, now);
                        return true;
                    } catch (...) {
                        return false;
                    }
                };
                if (!co_await QtConcurrent::run(std::move(keep)))
                    throw CopyNotKept{};
                // Writes the very data the question described; the file isn't read or decoded a
                // second time.
                auto importing = services.backup->importDecoded(std::move(data));
                co_await importing;
                // Awaited before the success message, so the restored settings, the language among
                // them, are in effect when it is shown.
                if (services.afterRestore) {
                    auto reloading = services.afterRestore();
                    co_await reloading;
                }
                show(tr("Backup restored"), AppMessageTone::success);
                if (services.dailyBackups)
                    services.dailyBackups->runIfDue();
            }
        }
    } catch (const CopyNotKept &) {
        // Thrown only ahead of the import, which is what makes "Nothing was changed" true.
        show(tr("Couldn't keep a copy of the current library. Nothing was changed."));
    } catch (const BackupFormatException &) {
        show(tr("That file isn't a valid backup."));
    } catch (const BackupTooLargeException &) {
        show(tr("That file isn't a valid backup."));
    } catch (const FileReadError &e) {
        show(QString::fromStdString(e.what()));
    } catch (...) {
        show(somethingWentWrong());
    }
    if (self)
        self->end();
}

void BackupActions::answerDestination(const QVariant &result)
{
    // The member is emptied before the box is set, so each question takes one answer; a second
    // one, or one nobody asked for, is ignored.
    if (m_destination)
        std::exchange(m_destination, {})->set(result);
}

void BackupActions::cancelImport()
{
    // Null until a write begins, so a call during the dialogs does nothing. The write stops when
    // the job next reports progress, not at once.
    if (m_cancel)
        m_cancel->store(true);
}

QCoro::Task<std::optional<std::optional<QString>>> BackupActions::askDestination()
{
    QPointer<BackupActions> self(this);
    auto answer = std::make_shared<AnswerBox>();
    // Stored before the signal goes out, since a screen may answer from inside the handler; the
    // other way round that answer would be lost and the wait would not end.
    m_destination = answer;
    emit destinationWanted();
    auto waiting = AnswerBox::wait(answer);
    QVariant result = co_await waiting;
    // A script object from the picker arrives wrapped.
    if (result.canConvert<QJSValue>() && result.metaType() == QMetaType::fromType<QJSValue>())
        result = result.value<QJSValue>().toVariant();
    const QVariantMap choice = result.toMap();
    // An undefined answer becomes an empty map and so counts as dismissed. A map with topLevel
    // true gives a value holding no category, and one with categoryId "c1" gives a value holding
    // "c1"; topLevel wins if both are there.
    if (!self || choice.isEmpty())
        co_return std::nullopt;
    if (choice.value(QStringLiteral("topLevel")).toBool())
        co_return std::optional<QString>();
    co_return std::optional<QString>(choice.value(QStringLiteral("categoryId")).toString());
}

QCoro::Task<> BackupActions::confirmAndApply(BookmarkImportService *service, ImportPlan plan)
{
    QPointer<BackupActions> self(this);
    // A plan with nothing to add is explained instead of confirmed; the message is built from the
    // plan, which knows why it is empty.
    if (plan.isEmpty()) {
        show(BookmarkImportMessages::emptyPlanMessage(plan));
        co_return;
    }
    auto asking = confirm(BookmarkImportMessages::confirmationTitle(),
                          BookmarkImportMessages::confirmationParagraphs(plan).join(QStringLiteral("\n\n")),
                          BookmarkImportMessages::confirmLabel());
    if (!co_await asking || !self)
        co_return;
    // Written on the database thread, read here.
    auto written = std::make_shared<std::atomic<qsizetype>>(0);
    QTimer poll;
    // Folders count as records too: 40 new categories and 9960 new links make 10000, just enough
    // to show progress.
    const qsizetype total = plan.newCategories.size() + plan.newLinks.size();
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    m_cancel = cancel;
    followProgress(total, written, poll);
    // The plan is passed without a move because the success message below still needs it. An
    // exception thrown by the callback leaves through this coroutine and importWithPreview() to
    // the run that started them, which reports the cancelled import.
    auto applying = service->apply(plan, [written, cancel](qsizetype done, qsizetype) {
        // Leaving the write job rolls the whole import back.
        if (cancel->load())
            throw ImportAbortedException();
        written->store(done);
    });
    co_await applying;
    poll.stop();
    if (!self)
        co_return;
    show(BookmarkImportMessages::successMessage(plan), AppMessageTone::success);
    // Today's automatic copy, if not taken yet, holds the import.
    if (const BackupContext::Services services = context()->services(); services.dailyBackups)
        services.dailyBackups->runIfDue();
}

QCoro::Task<> BackupActions::importWithPreview(BookmarkImportService *service, Preview preview)
{
    QPointer<BackupActions> self(this);
    auto asking = askDestination();
    // The outer value is missing when the picker was dismissed, and only the inner one may stand
    // for the top level. Testing the inner one here would turn a top-level import into a
    // dismissal.
    const std::optional<std::optional<QString>> destination = co_await asking;
    if (!destination || !self)
        co_return;
    // Planned only now, because the plan depends on the chosen destination; another destination
    // needs a new preview.
    auto previewing = preview(*destination);
    ImportPlan plan = co_await previewing;
    if (!self)
        co_return;
    auto applying = confirmAndApply(service, std::move(plan));
    co_await applying;
}

QCoro::Task<> BackupActions::runBookmarkImport()
{
    if (!begin(QStringLiteral("bookmarks")))
        co_return;
    QPointer<BackupActions> self(this);
    const BackupContext::Services services = context()->services();
    try {
        auto opening = services.openDialog->openFile(tr("Import browser bookmarks"),
                                                     {QStringLiteral("html"), QStringLiteral("htm")});
        const std::optional<QByteArray> html = co_await opening;
        // A dismissed dialog and an empty file both end the run without a message.
        if (html && !html->isEmpty() && self) {
            BookmarkImportService *bookmarks = services.bookmarks;
            // The bytes are captured by value: the preview is called only after the user has
            // picked a destination. The file and browser imports differ just in this function and
            // share the steps after it.
            auto importing = importWithPreview(bookmarks, [bookmarks, bytes = *html](std::optional<QString> destination) {
                return bookmarks->previewUtf8(bytes, std::move(destination));
            });
            co_await importing;
        }
    } catch (const ImportAbortedException &) {
        show(tr("Import cancelled. Nothing was added."));
    } catch (const BookmarkFileRefused &refused) {
        show(refused.message());
    } catch (const FileReadError &e) {
        show(QString::fromStdString(e.what()));
    } catch (...) {
        show(somethingWentWrong());
    }
    if (self)
        self->end();
}

void BackupActions::answerBrowserProfile(const QVariant &index)
{
    if (m_profile)
        std::exchange(m_profile, {})->set(index);
}

QCoro::Task<> BackupActions::runBrowserImport()
{
    if (!begin(QStringLiteral("browser")))
        co_return;
    QPointer<BackupActions> self(this);
    const BackupContext::Services services = context()->services();
    try {
        auto finding = services.bookmarks->browserProfiles();
        const QList<BrowserProfileSummary> profiles = co_await finding;
        // If the object went away during the search neither branch runs, as nobody is left to
        // choose a profile.
        if (self && profiles.isEmpty()) {
            show(tr("No browser profile with bookmarks was found on this computer."));
        } else if (self) {
            // The screen lists them, each with its count or why it can't be read.
            QVariantList entries;
            for (qsizetype i = 0; i < profiles.size(); ++i) {
                const BrowserProfileSummary &p = profiles[i];
                QVariantMap e;
                // The id is the position in the profiles list, which stays alive in this
                // coroutine, so the answer can be used directly as an index.
                e[QStringLiteral("id")] = int(i);
                // Both names go in with one arg() call; with two calls, a browser name containing
                // "%2" would be filled with the profile name.
                e[QStringLiteral("label")] = tr("%1 · %2").arg(p.profile.browser, p.profile.name);
                e[QStringLiteral("icon")] = QStringLiteral("bookmarks");
                e[QStringLiteral("enabled")] = p.problem.isEmpty();
                e[QStringLiteral("reason")] =
                    p.problem.isEmpty() ? tr("%n bookmark(s)", nullptr, int(p.bookmarks)) : p.problem;
                entries.append(e);
            }
            auto answer = std::make_shared<AnswerBox>();
            // Set ahead of the signal for the same reason as the destination's box: the answer may
            // come from inside the handler.
            m_profile = answer;
            emit browserProfilesFound(entries);
            auto waiting = AnswerBox::wait(answer);
            const QVariant chosen = co_await waiting;
            bool ok = false;
            const int index = chosen.toInt(&ok);
            // A dismissed list converts to 0 with ok false, and without ok it would pick the first
            // profile. With three profiles 0 to 2 are accepted. The problem is tested again, so an
            // entry listed as disabled can't be imported even if its id comes back.
            if (self && ok && index >= 0 && index < profiles.size() && profiles[index].problem.isEmpty()) {
                BookmarkImportService *bookmarks = services.bookmarks;
                auto importing = importWithPreview(bookmarks, [bookmarks, profile = profiles[index].profile](
                                                                  std::optional<QString> destination) {
                    return bookmarks->previewProfile(profile, std::move(destination));
                });
                co_await importing;
            }
        }
    } catch (const ImportAbortedException &) {
        show(tr("Import cancelled. Nothing was added."));
    } catch (const BrowserBookmarksRefused &refused) {
        show(refused.message());
    } catch (...) {
        show(somethingWentWrong());
    }
    if (self)
        self->end();
}


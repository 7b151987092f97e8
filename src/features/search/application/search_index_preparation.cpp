/*
 * Runs the build and the check of the search index as database jobs and brings their outcome back
 * to this object. The coroutines hold it through a QPointer, as it may be destroyed while a job
 * runs, and take the database by reference, so that has to outlive them. A prepare() asked for
 * during a check is remembered and started when the check ends.
 */
#include "features/search/application/search_index_preparation.h"

#include "core/database/app_database.h"
#include "core/database/search_index.h"

#include <QMetaObject>
#include <QPointer>

#include <utility>

SearchIndexPreparation::SearchIndexPreparation(AppDatabase &db, QObject *parent) : QObject(parent), m_db(db) {}

void SearchIndexPreparation::prepare()
{
    if (m_checking) {
        m_prepareAfterCheck = true;
        return;
    }
    if (m_pending || m_db.isClosed())
        return;
    m_pending = true;
    // Not awaited by the caller: nothing waits on it but the searches queued
    // after it, and a build that failed leaves them to the scan.
    run(QPointer<SearchIndexPreparation>(this), m_db);
}

QCoro::Task<> SearchIndexPreparation::run(QPointer<SearchIndexPreparation> self, AppDatabase &db)
{
    auto onProgress = [self](qint64 done, qint64 total) {
        // Queued, so that report() changes the members and emits on this object's thread instead
        // of inside the job.
        QMetaObject::invokeMethod(self.data(), [self, done, total] {
            if (self)
                self->report(done, total);
        }, Qt::QueuedConnection);
    };
    auto job = [onProgress](SqliteConnection &c) {
        SearchIndex *index = c.searchIndex();
        if (!index)
            return;
        index->setProgress(onProgress);
        index->prepare(c);
        index->setProgress({});
    };
    try {
        auto preparing = db.read(std::move(job));
        co_await preparing;
    } catch (const std::exception &) {
        // The library could not be read: the searches report that themselves.
    }
    if (!self)
        co_return;
    self->m_pending = false;
    // A build that broke off may not have reported its last step, so the bar is taken down here
    // whatever the outcome.
    if (self->m_building) {
        self->m_building = false;
        emit self->progressChanged();
    }
}

void SearchIndexPreparation::check()
{
    if (m_checkStarted || m_db.isClosed())
        return;
    m_checkStarted = true;
    m_checking = true;
    m_db.attachSearchIndex();
    runCheck(QPointer<SearchIndexPreparation>(this), m_db);
}

QCoro::Task<> SearchIndexPreparation::runCheck(QPointer<SearchIndexPreparation> self, AppDatabase &db)
{
    auto step = [](SqliteConnection &c) {
        SearchIndex *index = c.searchIndex();
        return !index || index->checkStep(c);
    };
    for (;;) {
        // Starts as true so that a read that throws ends the loop instead of being repeated.
        bool over = true;
        try {
            auto stepping = db.read(step);
            over = co_await stepping;
        } catch (const std::exception &) {
            // The library could not be read: the searches report that.
        }
        if (!self || db.isClosed())
            co_return;
        if (over)
            break;
    }
    // Cleared before prepare() is called, which would otherwise only note the request again and
    // return.
    self->m_checking = false;
    emit self->checked();
    if (std::exchange(self->m_prepareAfterCheck, false))
        self->prepare();
}

void SearchIndexPreparation::report(qint64 done, qint64 total)
{
    // With 20000 links in total, 5000 done shows 0.25 and 20000 done hides the bar; a total of
    // 19999 never shows it.
    const bool visible = total >= visibleFrom && done < total;
    const double progress = total > 0 ? double(done) / double(total) : 1.0;
    // qFuzzyCompare() is unreliable next to zero, hence the 1 added to both sides.
    if (visible == m_building && qFuzzyCompare(progress + 1, m_progress + 1))
        return;
    m_building = visible;
    m_progress = progress;
    emit progressChanged();
}

#include "core/database/app_database.h"

#include "core/database/schema.h"
#include "core/database/search_index.h"
#include "core/storage/private_files.h"

#include <QMetaObject>
#include <QRandomGenerator>
#include <sqlite3.h>

#include <chrono>
#include <mutex>
#include <map>

namespace {
// How long one statement waits for the other process's lock, and how many
// times a job that still found the library locked is run again.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kBusyAttempts = 4;

// SQLite's own busy wait backs off to a retry every 100 ms. A writer that
// commits several times a second (the library and its search index take two
// files and a super-journal per commit) can then hold the lock at every one
// of those retries, and a reader in the other process gives up after the
// whole timeout while readers that started later got in. Short retries at
// uneven intervals find the gaps between commits.
int waitForLock(void *, int attempt)
{
    using Clock = std::chrono::steady_clock;
    // One statement waits at a time on a thread; attempt 0 starts its wait.
    thread_local Clock::time_point started;
    if (attempt == 0)
        started = Clock::now();
    if (Clock::now() - started >= std::chrono::milliseconds(kBusyTimeoutMs))
        return 0;
    sqlite3_sleep(attempt < 4 ? 1 : QRandomGenerator::global()->bounded(1, 8));
    return 1;
}
} // namespace

// Lives on the database thread. Owns the connection and the observer list.
class DatabaseWorker : public QObject {
public:
    DatabaseWorker(AppDatabase *db, AppDatabase::PathResolver resolver) : m_db(db), m_resolver(std::move(resolver)) {}

    SqliteConnection &connection()
    {
        if (!m_connection)
            open();
        return *m_connection;
    }

    void open()
    {
        if (m_damaged)
            throw damagedError();
        const QString path = m_resolver();
        // SQLite gives its journal and the index's files the library's own
        // mode, so the library is made owner-only before SQLite creates it.
        if (isFilePath(path)) {
            if (const QString failure = PrivateFiles::prepareFile(path); !failure.isEmpty())
                throw DatabaseError(SQLITE_CANTOPEN, "Cannot open " + path.toStdString() + ": "
                                                         + failure.toStdString());
        }
        // SQLite counts every allocation it makes under a process-wide lock
        // for statistics nothing here reads (no heap limit is set): a bulk
        // write of 100,000 rows takes that lock millions of times. Settable
        // only before SQLite starts; later it is refused and changes nothing.
        static std::once_flag configured;
        std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
        sqlite3 *handle = nullptr;
        const QByteArray utf8 = path.toUtf8();
        const int rc = sqlite3_open_v2(utf8.constData(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            std::string msg = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
            sqlite3_close_v2(handle);
            throw DatabaseError(rc, msg + " (SQLite code " + std::to_string(rc) + "): " + path.toStdString());
        }
        // The window and quillbox-cli share the file: a statement that meets
        // the other's lock waits for it rather than failing at once.
        sqlite3_busy_handler(handle, &waitForLock, nullptr);
        // Every write to the links also runs the search index's triggers, so
        // each such statement inside a transaction keeps a statement journal
        // (the pages it changed that the transaction had changed already) to
        // undo just that statement should it fail half-way. With temporary
        // storage in files, SQLite moves that journal to a temporary file
        // once one statement went past 64 KiB, and from then on writes every
        // later statement's journal there page by page: a bulk write of
        // 100,000 rows made a million system calls. In memory, each
        // statement's journal lives only as long as the statement and is
        // bounded by the pages that one statement changes. Set before
        // anything temporary exists (changing it drops temporary triggers).
        sqlite3_exec(handle, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
        auto conn = std::make_unique<SqliteConnection>(handle);
        try {
            Schema::ensureCurrent(*conn);
        } catch (const NewerLibraryError &e) {
            throw NewerLibraryError(e.code(), std::string(e.what()) + ": " + path.toStdString(), e.fileVersion());
        } catch (const DatabaseError &e) {
            // Nothing else is attached yet: the damage is the library's own.
            if (isDamageCode(e.code())) {
                conn.reset();
                latchDamage(LibraryDamagedError(e.code(), "The library file is damaged: " + std::string(e.what())
                                                              + ": " + path.toStdString()));
                throw damagedError();
            }
            throw DatabaseError(e.code(), std::string(e.what()) + ": " + path.toStdString());
        }
        m_path = path;
        m_connection = std::move(conn);
        if (!m_deferIndex)
            attachIndex();
    }

    // The window attaches the search index after its first frame: until
    // then nothing touches the index file. A write before that attaches it
    // first, so that no write to the links ever goes past the index.
    void deferIndex() { m_deferIndex = true; }

    void attachIndex()
    {
        if (m_indexAttached || !m_connection)
            return;
        m_indexAttached = true;
        m_connection->setSearchIndex(SearchIndex::attach(*m_connection, m_path));
    }

    void run(const AppDatabase::Job &job, DbTables written, bool transactional, const AppDatabase::Done &done)
    {
        // Once the library is known to be damaged no statement reaches it
        // again, a read no more than a write: even a read can write (rolling
        // back a journal left behind), and a write could spread the damage.
        if (m_damaged) {
            const std::exception_ptr refused = std::make_exception_ptr(damagedError());
            deliver([done, refused] { done(refused); });
            return;
        }
        std::exception_ptr error;
        bool withoutIndex = false;
        for (int attempt = 1;; ++attempt) {
            error = nullptr;
            try {
                SqliteConnection &c = connection();
                if (transactional)
                    attachIndex();
                if (transactional)
                    c.transaction([&] { job(c); });
                else
                    job(c);
            } catch (const LibraryDamagedError &e) {
                latchDamage(e);
                error = std::current_exception();
            } catch (const DatabaseError &e) {
                error = std::current_exception();
                // A write still locked out by the other process after the
                // busy wait (a long import or export in quillbox-cli): the
                // transaction was rolled back whole, so running the job again
                // from the start is safe, and better than dropping the user's
                // edit. A read loses nothing and reports the error at once.
                if (transactional && (e.code() & 0xff) == SQLITE_BUSY && attempt < kBusyAttempts) {
                    if (m_connection)
                        m_connection->releaseStatements();
                    continue;
                }
                // The search index is only a faster way to rows the library
                // already has: a write it makes fail (a damaged or full index
                // file) runs again without it, once, and the index is built
                // again later.
                if (transactional && !withoutIndex && m_connection && m_connection->searchIndex()
                    && m_connection->searchIndex()->dropAfterFailure(*m_connection, e.code())) {
                    withoutIndex = true;
                    continue;
                }
            } catch (...) {
                error = std::current_exception();
            }
            break;
        }
        if (m_connection)
            m_connection->releaseStatements();
        if (!m_damaged && confirmDamageSeen())
            error = std::make_exception_ptr(damagedError());
        if (!error && written)
            notify(written);
        deliver([done, error] { done(error); });
    }

    void notify(DbTables written)
    {
        for (auto &[id, obs] : m_observers) {
            if (m_damaged || !m_connection)
                return;
            if (obs.reads & written) {
                deliver(obs.run(*m_connection));
                m_connection->releaseStatements();
                confirmDamageSeen();
            }
        }
    }

    // A statement met a damaged page or no database: unless the library's
    // own quick check then answers "ok" (the damage was in the search
    // index's file, which mends itself), the library counts as damaged from
    // now on. Answers whether it does.
    bool confirmDamageSeen()
    {
        if (!m_connection || !m_connection->takeDamageSeen())
            return false;
        try {
            m_connection->quickCheck();
        } catch (const LibraryDamagedError &e) {
            latchDamage(e);
            return true;
        } catch (...) {
            // Busy or unreadable for another reason: nothing is decided.
        }
        return false;
    }

    // The background check after the window's first frame.
    void checkIntegrity()
    {
        if (m_damaged || !m_connection)
            return;
        try {
            m_connection->quickCheck();
        } catch (const LibraryDamagedError &e) {
            latchDamage(e);
        } catch (...) {
        }
        if (m_connection)
            m_connection->releaseStatements();
    }

    void latchDamage(const LibraryDamagedError &e)
    {
        if (m_damaged)
            return;
        m_damaged = true;
        m_damageCode = e.code();
        m_damageText = e.what();
        // Let go of the file: no statement runs on it again.
        if (m_connection) {
            m_connection->releaseStatements();
            m_connection->rollbackQuietly();
        }
        m_connection.reset();
        AppDatabase *db = m_db;
        const QString text = QString::fromStdString(m_damageText);
        db->m_damaged.store(true);
        QMetaObject::invokeMethod(db, [db, text] { emit db->damaged(text); }, Qt::QueuedConnection);
    }

    LibraryDamagedError damagedError() const
    {
        return LibraryDamagedError(m_damageCode, m_damageText + "; nothing more is read or written");
    }

    void addObserver(quint64 id, DbTables reads, AppDatabase::ObserverRun run)
    {
        auto &obs = m_observers[id] = Observer{reads, std::move(run)};
        // The first result: opening may fail, and the failure is the result.
        SqliteConnection *c = nullptr;
        std::exception_ptr error;
        try {
            c = &connection();
        } catch (...) {
            error = std::current_exception();
        }
        if (c) {
            deliver(obs.run(*c));
            c->releaseStatements();
            confirmDamageSeen();
        } else {
            deliver(failureDelivery(id, error));
        }
    }

    std::function<void()> failureDelivery(quint64 id, std::exception_ptr error)
    {
        AppDatabase *db = m_db;
        return [db, id, error] {
            if (auto *q = db->m_liveById.value(id)) {
                q->m_error = error;
                ++q->m_deliveries;
                emit q->updated();
            }
        };
    }

    void removeObserver(quint64 id) { m_observers.erase(id); }

    void closeConnection()
    {
        m_connection.reset();
        m_indexAttached = false;
    }

private:
    static bool isFilePath(const QString &path)
    {
        return !path.isEmpty() && path != QLatin1String(":memory:") && !path.startsWith(QLatin1String("file:"));
    }

    void deliver(std::function<void()> fn)
    {
        if (fn)
            QMetaObject::invokeMethod(m_db, std::move(fn), Qt::QueuedConnection);
    }

    struct Observer {
        DbTables reads = 0;
        AppDatabase::ObserverRun run;
    };

    AppDatabase *m_db;
    AppDatabase::PathResolver m_resolver;
    std::unique_ptr<SqliteConnection> m_connection;
    QString m_path;
    bool m_deferIndex = false;
    bool m_indexAttached = false;
    std::map<quint64, Observer> m_observers;
    bool m_damaged = false;
    int m_damageCode = SQLITE_CORRUPT;
    std::string m_damageText;
};

AppDatabase::AppDatabase(PathResolver resolver, QObject *parent) : QObject(parent)
{
    m_worker = new DatabaseWorker(this, std::move(resolver));
    m_worker->moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("quillbox-db"));
    m_thread.start();
}

AppDatabase::~AppDatabase()
{
    close();
}

void AppDatabase::close()
{
    if (m_closed)
        return;
    // Jobs held for the first frame run before the connection closes: a
    // write asked for is never dropped.
    releaseJobs();
    m_closed = true;
    // Let the jobs already sent finish, then stop the thread.
    QThread *thread = &m_thread;
    DatabaseWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, thread] {
        worker->closeConnection();
        thread->quit();
    }, Qt::QueuedConnection);
    m_thread.wait();
    delete m_worker;
    m_worker = nullptr;
}

void AppDatabase::post(Job job, DbTables written, bool transactional, Done done)
{
    if (m_closed) {
        auto error = std::make_exception_ptr(DatabaseError(SQLITE_MISUSE, "the library database is closed"));
        QMetaObject::invokeMethod(this, [done, error] { done(error); }, Qt::QueuedConnection);
        return;
    }
    {
        std::lock_guard lock(m_holdMutex);
        if (m_holding) {
            m_held.push_back({std::move(job), written, transactional, std::move(done)});
            return;
        }
    }
    DatabaseWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, job = std::move(job), written, transactional, done = std::move(done)] {
        worker->run(job, written, transactional, done);
    }, Qt::QueuedConnection);
}

void AppDatabase::holdJobs()
{
    std::lock_guard lock(m_holdMutex);
    m_holding = true;
}

void AppDatabase::releaseJobs()
{
    std::vector<HeldJob> held;
    {
        std::lock_guard lock(m_holdMutex);
        if (!m_holding)
            return;
        m_holding = false;
        held = std::exchange(m_held, {});
    }
    for (HeldJob &h : held)
        post(std::move(h.job), h.written, h.transactional, std::move(h.done));
}

void AppDatabase::deferSearchIndex()
{
    if (m_closed)
        return;
    DatabaseWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { worker->deferIndex(); }, Qt::QueuedConnection);
}

void AppDatabase::attachSearchIndex()
{
    if (m_closed)
        return;
    DatabaseWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] {
        try {
            worker->connection();
        } catch (...) {
            return; // the jobs report a library that cannot be opened
        }
        worker->attachIndex();
    }, Qt::QueuedConnection);
}

void AppDatabase::registerObserver(quint64 id, DbTables reads, ObserverRun run)
{
    if (m_closed)
        return;
    DatabaseWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, id, reads, run = std::move(run)] {
        worker->addObserver(id, reads, run);
    }, Qt::QueuedConnection);
}

void AppDatabase::releaseOnWorker(std::shared_ptr<void> held)
{
    if (m_closed)
        return;
    QMetaObject::invokeMethod(m_worker, [held = std::move(held)]() mutable { held.reset(); },
                              Qt::QueuedConnection);
}

void AppDatabase::unregisterObserver(quint64 id)
{
    if (m_closed)
        return;
    DatabaseWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, id] { worker->removeObserver(id); }, Qt::QueuedConnection);
}

void AppDatabase::releaseLive(const QString &key, quint64 id)
{
    m_liveById.remove(id);
    auto it = m_live.find(key);
    if (it != m_live.end() && it->expired())
        m_live.erase(it);
    unregisterObserver(id);
}

void AppDatabase::checkIntegrityInBackground()
{
    if (m_closed)
        return;
    DatabaseWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { worker->checkIntegrity(); }, Qt::QueuedConnection);
}

void AppDatabase::drain()
{
    if (m_closed)
        return;
    QMetaObject::invokeMethod(m_worker, [] {}, Qt::BlockingQueuedConnection);
}

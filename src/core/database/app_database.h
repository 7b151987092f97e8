#pragma once

#include "core/database/sqlite_connection.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>
#include <optional>
#include <type_traits>
#include <utility>

// The tables a statement reads or writes; change notification is per table.
enum class DbTable : unsigned {
    None = 0,
    Links = 1,
    Categories = 2,
    Settings = 4,
    ViewPreferences = 8,
};
using DbTables = unsigned;
constexpr DbTables operator|(DbTable a, DbTable b) { return static_cast<unsigned>(a) | static_cast<unsigned>(b); }
constexpr DbTables tables(DbTable t) { return static_cast<unsigned>(t); }

class DatabaseWorker;

// Untyped side of an observed query, so QML adaptors and tests can connect
// to its signals. A typed LiveQuery<T> holds the value.
class LiveQueryBase : public QObject {
    Q_OBJECT
public:
    bool hasValue() const { return m_hasValue; }
    bool hasError() const { return static_cast<bool>(m_error); }
    std::exception_ptr error() const { return m_error; }
    QString key() const { return m_key; }
    // Number of results delivered so far (first run included).
    quint64 deliveries() const { return m_deliveries; }

signals:
    // A new complete result (or a failure) has arrived.
    void updated();

protected:
    friend class AppDatabase;
    friend class DatabaseWorker;
    QString m_key;
    bool m_hasValue = false;
    std::exception_ptr m_error;
    quint64 m_deliveries = 0;
};

template <class T>
class LiveQuery : public LiveQueryBase {
public:
    // The last delivered result; empty until the first run has finished.
    const std::optional<T> &value() const { return m_value; }

private:
    friend class AppDatabase;
    std::optional<T> m_value;
};

// The library database. One worker thread owns the only SQLite connection,
// opened lazily on the first statement; statements run one at a time in the
// order they were sent; results come back on the thread that owns this object.
class AppDatabase : public QObject {
    Q_OBJECT
public:
    // Returns the database file path; may throw (the error reaches the first statement).
    using PathResolver = std::function<QString()>;
    using Job = std::function<void(SqliteConnection &)>;

    explicit AppDatabase(PathResolver resolver, QObject *parent = nullptr);
    ~AppDatabase() override;

    // Stops the worker and closes the connection; later statements fail.
    void close();
    bool isClosed() const { return m_closed; }

    template <class R>
    struct Awaiter;

    // Runs fn(connection) on the worker; co_await the result.
    template <class F>
    auto read(F fn) -> Awaiter<std::invoke_result_t<F &, SqliteConnection &>>
    {
        return Awaiter<std::invoke_result_t<F &, SqliteConnection &>>(this, DbTables{0}, false, std::move(fn));
    }

    // Runs fn(connection) on the worker inside one transaction; after the
    // commit, every observed query over the written tables runs again.
    template <class F>
    auto write(DbTables written, F fn) -> Awaiter<std::invoke_result_t<F &, SqliteConnection &>>
    {
        return Awaiter<std::invoke_result_t<F &, SqliteConnection &>>(this, written, true, std::move(fn));
    }

    // Observes a query. Queries with the same key share one subscription; the
    // query runs on the worker at once and again after each write to `reads`.
    template <class T>
    std::shared_ptr<LiveQuery<T>> observe(const QString &key, DbTables reads,
                                          std::function<T(SqliteConnection &)> query);
    // The same, but each run also gets the query's previous result (null on
    // the first run) so it can keep what did not change. That result stays
    // shared between the worker and the interface thread, so T must be an
    // implicitly shared Qt container or another type that is cheap to copy.
    template <class T>
    std::shared_ptr<LiveQuery<T>> observeReusing(const QString &key, DbTables reads,
                                                 std::function<T(SqliteConnection &, const T *previous)> query);

    // The search index beside the library is attached when the connection
    // opens, unless this was called before the first job: then it waits for
    // attachSearchIndex() or the first write, whichever comes first.
    void deferSearchIndex();
    void attachSearchIndex();
    // The window holds every statement asked for after its settings query
    // until its first frame is drawn: then they run, in the order they were
    // asked for. The first frame never waits for the library, however large.
    void holdJobs();
    void releaseJobs();

    // Blocks until every job sent so far has run. For tests and the CLI.
    void drain();

    // Runs SQLite's quick check over the library on the worker, behind the
    // jobs already sent; the interface thread does not wait for it. Damage
    // found there is reported like damage any statement meets.
    void checkIntegrityInBackground();
    // The same, awaited: raises LibraryDamagedError when the library is damaged.
    Awaiter<void> checkIntegrity();
    // Whether damage has been seen; from then on every statement is refused
    // with LibraryDamagedError and the file is no longer touched.
    bool isDamaged() const { return m_damaged.load(); }

signals:
    // The first time damage is seen (any thread's statement or the check).
    void damaged(const QString &description);

private:
    using Done = std::function<void(std::exception_ptr)>;
    using ObserverRun = std::function<std::function<void()>(SqliteConnection &)>;

    template <class T>
    std::shared_ptr<LiveQuery<T>> observeWith(const QString &key, DbTables reads,
                                              std::function<T(SqliteConnection &, const T *)> query,
                                              bool keepPrevious);
    void post(Job job, DbTables written, bool transactional, Done done);
    // Drops the last reference to `held` on the worker thread.
    void releaseOnWorker(std::shared_ptr<void> held);
    void registerObserver(quint64 id, DbTables reads, ObserverRun run);
    void unregisterObserver(quint64 id);
    void releaseLive(const QString &key, quint64 id);

    QThread m_thread;
    DatabaseWorker *m_worker = nullptr;
    bool m_closed = false;
    struct HeldJob {
        Job job;
        DbTables written;
        bool transactional;
        Done done;
    };
    std::mutex m_holdMutex;
    bool m_holding = false;
    std::vector<HeldJob> m_held;
    std::atomic<bool> m_damaged{false};
    quint64 m_nextObserverId = 1;
    QHash<QString, std::weak_ptr<LiveQueryBase>> m_live;
    QHash<quint64, LiveQueryBase *> m_liveById;

    friend class DatabaseWorker;
};

template <class R>
struct AppDatabase::Awaiter {
    struct State {
        std::exception_ptr error;
        std::coroutine_handle<> continuation;
        std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> value{};
    };

    Awaiter(AppDatabase *db, DbTables written, bool transactional, std::function<R(SqliteConnection &)> fn)
        : m_db(db), m_written(written), m_transactional(transactional), m_fn(std::move(fn)),
          m_state(std::make_shared<State>())
    {
    }

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> h)
    {
        m_state->continuation = h;
        auto state = m_state;
        Job job = [state, fn = std::move(m_fn)](SqliteConnection &c) mutable {
            if constexpr (std::is_void_v<R>)
                fn(c);
            else
                state->value.emplace(fn(c));
        };
        m_db->post(std::move(job), m_written, m_transactional, [state](std::exception_ptr e) {
            state->error = e;
            state->continuation.resume();
        });
    }

    R await_resume()
    {
        if (m_state->error)
            std::rethrow_exception(m_state->error);
        if constexpr (!std::is_void_v<R>)
            return std::move(*m_state->value);
    }

private:
    AppDatabase *m_db;
    DbTables m_written;
    bool m_transactional;
    std::function<R(SqliteConnection &)> m_fn;
    std::shared_ptr<State> m_state;
};

inline AppDatabase::Awaiter<void> AppDatabase::checkIntegrity()
{
    return read([](SqliteConnection &c) { c.quickCheck(); });
}

template <class T>
std::shared_ptr<LiveQuery<T>> AppDatabase::observe(const QString &key, DbTables reads,
                                                   std::function<T(SqliteConnection &)> query)
{
    return observeWith<T>(key, reads,
                          [query = std::move(query)](SqliteConnection &c, const T *) { return query(c); }, false);
}

template <class T>
std::shared_ptr<LiveQuery<T>> AppDatabase::observeReusing(const QString &key, DbTables reads,
                                                          std::function<T(SqliteConnection &, const T *)> query)
{
    return observeWith<T>(key, reads, std::move(query), true);
}

template <class T>
std::shared_ptr<LiveQuery<T>> AppDatabase::observeWith(const QString &key, DbTables reads,
                                                       std::function<T(SqliteConnection &, const T *)> query,
                                                       bool keepPrevious)
{
    if (auto existing = m_live.value(key).lock())
        return std::static_pointer_cast<LiveQuery<T>>(existing);
    const quint64 id = m_nextObserverId++;
    auto *raw = new LiveQuery<T>();
    raw->m_key = key;
    QPointer<AppDatabase> self(this);
    std::shared_ptr<LiveQuery<T>> live(raw, [self, id, key](LiveQuery<T> *p) {
        if (self)
            self->releaseLive(key, id);
        p->deleteLater();
    });
    m_live.insert(key, live);
    m_liveById.insert(id, raw);
    // `previous` lives in the run and is touched on the worker only.
    ObserverRun run = [this, id, query = std::move(query), keepPrevious,
                       previous = std::shared_ptr<const T>()](SqliteConnection &c) mutable -> std::function<void()> {
        std::shared_ptr<T> result;
        std::exception_ptr error;
        try {
            result = std::make_shared<T>(query(c, previous.get()));
        } catch (...) {
            error = std::current_exception();
        }
        if (keepPrevious && result)
            previous = result;
        return [this, id, result, error, keepPrevious] {
            auto *q = static_cast<LiveQuery<T> *>(m_liveById.value(id));
            if (!q)
                return;
            q->m_error = error;
            if (result) {
                // A kept result is shared with the worker's next run, so it is
                // copied (a reference for Qt containers), never moved from.
                // The replaced result is released on the worker, where the
                // rows it shares with the new one were last counted: dropping
                // thousands of shared strings here would pull every count
                // across to this thread's core and back.
                if (keepPrevious) {
                    releaseOnWorker(std::make_shared<std::optional<T>>(
                        std::exchange(q->m_value, std::as_const(*result))));
                } else {
                    q->m_value = std::move(*result);
                }
                q->m_hasValue = true;
            }
            ++q->m_deliveries;
            emit q->updated();
        };
    };
    registerObserver(id, reads, std::move(run));
    return live;
}

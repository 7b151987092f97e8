/*
 * Reads, writes and deletes one secret through QtKeychain jobs, suspending the calling coroutine
 * until the platform has answered. Each operation builds its job with makeJob(), waits for it in
 * run() and then judges the job's error code. Reading turns a failure into an empty result, while
 * writing and deleting throw SecretStoreException. Nothing is kept between calls except the
 * service and key that name the entry.
 */
#include "features/sync/data/keychain_secret_store.h"

#include "features/sync/domain/secret_store_exception.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {
// Frees a job through the event loop: the coroutine can resume from inside the job's own
// finished() signal, where a direct delete would destroy the sender in mid-emit.
struct LaterDeleter {
    void operator()(QObject *o) const { o->deleteLater(); }
};
template <class J>
using JobPtr = std::unique_ptr<J, LaterDeleter>;

template <class J>
JobPtr<J> makeJob(const QString &service, const QString &key)
{
    JobPtr<J> job(new J(service));
    // A job normally deletes itself after finishing. Here the JobPtr owns it, and the callers
    // still read its error and data after the wait.
    job->setAutoDelete(false);
    // Never fall back to a plain-text settings file.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Some backends finish inside start(), so the wait is set up first.
QCoro::Task<> run(QKeychain::Job *job)
{
    auto finished = qCoro(job, &QKeychain::Job::finished);
    job->start();
    co_await finished;
}
} // namespace

KeychainSecretStore::KeychainSecretStore(QString service, QString key)
    : m_service(std::move(service)), m_key(std::move(key))
{
}

QCoro::Task<std::optional<QString>> KeychainSecretStore::read()
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, m_key);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError)
        co_return std::nullopt;
    const QByteArray blob = job->binaryData();
    if (blob.isEmpty())
        co_return std::nullopt;
    co_return QString::fromUtf8(blob);
}

QCoro::Task<> KeychainSecretStore::write(QString text)
{
    const QByteArray blob = text.toUtf8();
    // The limit counts UTF-8 bytes, not characters: 1000 three-byte characters make 3000 bytes and
    // are refused before a job exists.
    if (blob.size() > maxSecretBytes)
        throw SecretStoreException(QStringLiteral("write"), -1);
    auto job = makeJob<QKeychain::WritePasswordJob>(m_service, m_key);
    job->setBinaryData(blob);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError)
        throw SecretStoreException(QStringLiteral("write"), static_cast<int>(job->error()));
}

QCoro::Task<> KeychainSecretStore::remove()
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, m_key);
    co_await run(job.get());
    const QKeychain::Error error = job->error();
    if (error == QKeychain::NoError || error == QKeychain::EntryNotFound)
        co_return;
    // The store refused: that still counts as deleted when the entry is gone.
    auto check = makeJob<QKeychain::ReadPasswordJob>(m_service, m_key);
    co_await run(check.get());
    // Any other outcome, a successful read included, does not prove the entry gone and ends in the
    // exception.
    if (check->error() == QKeychain::EntryNotFound)
        co_return;
    throw SecretStoreException(QStringLiteral("delete"), -1);
}

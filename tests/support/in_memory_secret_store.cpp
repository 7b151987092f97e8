/*
 * Each call is counted before a failure switch is looked at, so refused calls show up in the
 * counters too.
 */
#include "support/in_memory_secret_store.h"

#include "features/sync/domain/secret_store_exception.h"

#include <stdexcept>

QCoro::Task<std::optional<QString>> InMemorySecretStore::read()
{
    ++reads;
    if (failReads)
        throw std::runtime_error("read refused");
    if (!value || value->isEmpty())
        co_return std::nullopt;
    // A local copy: QCoro moves from whatever lvalue co_return names.
    std::optional<QString> copy = value;
    co_return copy;
}

QCoro::Task<> InMemorySecretStore::write(QString text)
{
    ++writes;
    // The limit counts UTF-8 bytes, so "é" takes two. An oversized text fails with -1 even while
    // failWrites is set.
    if (text.toUtf8().size() > maxSecretBytes)
        throw SecretStoreException(QStringLiteral("write"), -1);
    if (failWrites)
        throw SecretStoreException(QStringLiteral("write"), 5);
    value = text;
    co_return;
}

QCoro::Task<> InMemorySecretStore::remove()
{
    ++deletes;
    // With nothing stored, removal succeeds even when failDeletes is on.
    if (failDeletes && value)
        throw SecretStoreException(QStringLiteral("delete"), -1);
    value.reset();
    co_return;
}

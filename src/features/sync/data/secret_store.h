#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

// Keeps one secret text for the application (the Drive grant).
class SecretStore {
public:
    // The largest secret, in UTF-8 bytes, that a store accepts.
    static constexpr qsizetype maxSecretBytes = 2560;

    virtual ~SecretStore() = default;
    // The stored text; nothing when there is none, it is empty, or the
    // platform refuses to read it.
    virtual QCoro::Task<std::optional<QString>> read() = 0;
    // Creates or replaces the secret. Raises SecretStoreException("write", -1)
    // for a text over the limit, without touching the store.
    virtual QCoro::Task<> write(QString text) = 0;
    // Removes the secret; removing a missing secret succeeds.
    virtual QCoro::Task<> remove() = 0;
};

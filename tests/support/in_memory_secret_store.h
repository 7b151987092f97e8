#pragma once

#include "features/sync/data/secret_store.h"

// A secret store in memory, with switches to make the platform refuse.
class InMemorySecretStore final : public SecretStore {
public:
    std::optional<QString> value;
    bool failReads = false;
    bool failWrites = false;
    bool failDeletes = false;
    int reads = 0;
    int writes = 0;
    int deletes = 0;

    QCoro::Task<std::optional<QString>> read() override;
    QCoro::Task<> write(QString text) override;
    QCoro::Task<> remove() override;
};

#pragma once

#include "features/sync/data/secret_store.h"

// The secret store of the operating system through QtKeychain: the Windows
// credential manager, the macOS keychain or the Secret Service on Linux. One
// entry, named by `service` with the user name `key`.
class KeychainSecretStore final : public SecretStore {
public:
    static constexpr char defaultService[] = "Quillbox:GoogleDrive";
    static constexpr char defaultKey[] = "Quillbox (Google Drive)";

    explicit KeychainSecretStore(QString service = QString::fromLatin1(defaultService),
                                 QString key = QString::fromLatin1(defaultKey));

    QCoro::Task<std::optional<QString>> read() override;
    QCoro::Task<> write(QString text) override;
    QCoro::Task<> remove() override;

private:
    QString m_service;
    QString m_key;
};

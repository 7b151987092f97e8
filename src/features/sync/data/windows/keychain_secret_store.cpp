// Windows: the secret is one generic credential of the Credential Manager,
// written and read directly so that its target is exactly the service name
// ("Quillbox:GoogleDrive") and its user name the key. It is kept on this
// machine for this user only (not roaming with the profile).
#include "features/sync/data/keychain_secret_store.h"

#include "features/sync/domain/secret_store_exception.h"

#include <windows.h>
#include <wincred.h>

namespace {
const wchar_t *wide(const QString &s)
{
    return reinterpret_cast<const wchar_t *>(s.utf16());
}
} // namespace

KeychainSecretStore::KeychainSecretStore(QString service, QString key)
    : m_service(std::move(service)), m_key(std::move(key))
{
}

QCoro::Task<std::optional<QString>> KeychainSecretStore::read()
{
    PCREDENTIALW credential = nullptr;
    if (!CredReadW(wide(m_service), CRED_TYPE_GENERIC, 0, &credential))
        co_return std::nullopt;
    std::optional<QString> text;
    if (credential->CredentialBlobSize > 0 && credential->CredentialBlobSize <= SecretStore::maxSecretBytes) {
        text = QString::fromUtf8(reinterpret_cast<const char *>(credential->CredentialBlob),
                                 static_cast<qsizetype>(credential->CredentialBlobSize));
    }
    SecureZeroMemory(credential->CredentialBlob, credential->CredentialBlobSize);
    CredFree(credential);
    co_return text;
}

QCoro::Task<> KeychainSecretStore::write(QString text)
{
    QByteArray blob = text.toUtf8();
    if (blob.size() > maxSecretBytes)
        throw SecretStoreException(QStringLiteral("write"), -1);
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = const_cast<wchar_t *>(wide(m_service));
    credential.UserName = const_cast<wchar_t *>(wide(m_key));
    credential.CredentialBlobSize = static_cast<DWORD>(blob.size());
    credential.CredentialBlob = reinterpret_cast<LPBYTE>(blob.data());
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    const bool ok = CredWriteW(&credential, 0);
    const DWORD error = ok ? 0 : GetLastError();
    SecureZeroMemory(blob.data(), static_cast<SIZE_T>(blob.size()));
    if (!ok)
        throw SecretStoreException(QStringLiteral("write"), static_cast<int>(error));
    co_return;
}

QCoro::Task<> KeychainSecretStore::remove()
{
    if (CredDeleteW(wide(m_service), CRED_TYPE_GENERIC, 0))
        co_return;
    const DWORD error = GetLastError();
    if (error == ERROR_NOT_FOUND)
        co_return;
    throw SecretStoreException(QStringLiteral("delete"), static_cast<int>(error));
}

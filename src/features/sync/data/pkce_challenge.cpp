/*
 * Generates the random values for one authorisation request and derives the challenge from the
 * verifier. Verifier and state come from separate draws, and all three values use the URL-safe
 * Base64 alphabet.
 */
#include "features/sync/data/pkce_challenge.h"

#include <QCryptographicHash>
#include <QRandomGenerator>


namespace {
QByteArray randomText(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    auto *gen = QRandomGenerator::system();
    // The upper bound is exclusive, so each byte ranges from 0 to 255.
    for (int i = 0; i < bytes; ++i)
        raw[i] = static_cast<char>(gen->bounded(256));
    return raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}
} // namespace

PkceChallenge PkceChallenge::generate()
{
    PkceChallenge p;
    // 32 random bytes give a 43-character verifier, the shortest allowed.
    p.verifier = randomText(32);
    p.challenge = challengeFor(p.verifier);
    // 24 bytes fill exactly 32 Base64 characters, with no padding to omit.
    p.state = randomText(24);
    return p;
}

QByteArray PkceChallenge::challengeFor(const QByteArray &verifier)
{
    return QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

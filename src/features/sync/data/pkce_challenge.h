#pragma once

#include <QByteArray>

// A fresh proof key (S256) and state value for one authorisation request.
struct PkceChallenge {
    QByteArray verifier;
    QByteArray challenge;
    QByteArray state;

    // Random from the system's secure generator.
    static PkceChallenge generate();
    // base64url without padding of SHA-256(verifier).
    static QByteArray challengeFor(const QByteArray &verifier);
};

#pragma once

#include "features/app_lock/data/authenticator.h"

#include <QStringList>

// A device whose owner verification answers what the test says, for the app
// lock's state holder and screens. Records the reasons it was asked with.
class FakeAuthenticator : public Authenticator {
public:
    explicit FakeAuthenticator(AuthOutcome outcome = AuthOutcome::success, bool available = true)
        : m_outcome(outcome), m_available(available)
    {
    }

    // A device with no screen lock or credential set up any more.
    static FakeAuthenticator withoutCredential() { return FakeAuthenticator(AuthOutcome::unavailable, false); }

    void setOutcome(AuthOutcome outcome) { m_outcome = outcome; }
    const QStringList &reasons() const { return m_reasons; }

    bool isAvailable() override { return m_available; }
    QCoro::Task<AuthOutcome> authenticate(QString reason) override;

private:
    AuthOutcome m_outcome;
    bool m_available;
    QStringList m_reasons;
};

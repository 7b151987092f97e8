/*
 * Completes each verification without suspending, using the outcome set at call time.
 */
#include "support/fake_authenticator.h"

QCoro::Task<AuthOutcome> FakeAuthenticator::authenticate(QString reason)
{
    m_reasons << reason;
    const AuthOutcome outcome = m_outcome;
    co_return outcome;
}

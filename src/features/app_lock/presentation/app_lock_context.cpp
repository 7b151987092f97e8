#include "features/app_lock/presentation/app_lock_context.h"

#include "core/context/engine_context.h"
#include "features/app_lock/data/device_authenticator.h"

AppLockContext::AppLockContext(QObject *parent)
    : QObject(parent), m_prompt(new PasswordPromptBroker(DeviceAuthenticator::currentUserName(), this))
{
}

AppLockContext::~AppLockContext()
{
    // The authenticator may outlive the engine; it must not ask a prompt
    // that is gone.
    if (m_authenticator && m_authenticator->passwordPrompt() == m_prompt)
        m_authenticator->setPasswordPrompt(nullptr);
}

AppLockContext *AppLockContext::create(QQmlEngine *engine, QJSEngine *)
{
    return EngineContext::obtain<AppLockContext>(engine);
}

void AppLockContext::setServices(AppLockController *controller, DeviceAuthenticator *authenticator)
{
    // Another engine may have handed the authenticator its own prompt since.
    if (m_authenticator && m_authenticator != authenticator && m_authenticator->passwordPrompt() == m_prompt)
        m_authenticator->setPasswordPrompt(nullptr);
    m_authenticator = authenticator;
    if (authenticator)
        authenticator->setPasswordPrompt(m_prompt);
    if (controller == m_controller)
        return;
    m_controller = controller;
    emit changed();
}

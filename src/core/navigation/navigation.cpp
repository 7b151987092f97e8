/*
 * Passes navigation calls from QML on to whichever navigator is currently set. Without one, calls
 * do nothing, the location is empty and pop() and canPop() answer false. The navigator's own
 * location signal is relayed, so bindings here follow it.
 */
#include "core/navigation/navigation.h"

#include "core/context/engine_context.h"

Navigation::Navigation(QObject *parent) : QObject(parent) { }

Navigation *Navigation::create(QQmlEngine *engine, QJSEngine *)
{
    return EngineContext::obtain<Navigation>(engine);
}

void Navigation::setNavigator(Navigator *navigator)
{
    if (navigator == m_navigator)
        return;
    // The old navigator may live on; left connected, its moves would still be announced here as
    // changes of location.
    disconnect(m_connection);
    m_navigator = navigator;
    if (navigator)
        m_connection = connect(navigator, &Navigator::locationChanged, this, &Navigation::locationChanged);
    emit navigatorChanged();
    emit locationChanged();
}

QString Navigation::location() const
{
    return m_navigator ? m_navigator->location() : QString();
}

void Navigation::pushNamed(const QString &name, const QVariantMap &params, const QVariant &extra)
{
    if (m_navigator)
        m_navigator->pushNamed(name, params, extra);
}

void Navigation::goNamed(const QString &name, const QVariantMap &params, const QVariant &extra)
{
    if (m_navigator)
        m_navigator->goNamed(name, params, extra);
}

bool Navigation::pop()
{
    return m_navigator && m_navigator->pop();
}

bool Navigation::canPop() const
{
    return m_navigator && m_navigator->canPop();
}

#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

// Screens get the services they use from context objects that the
// composition root hands to the QML engine showing them, never from a global:
// a test gives its own engine just the services of the screen it tests.
// Each context is kept on its engine, under its class name, for the engine's
// whole life; when the library is reopened only its contents change.
namespace EngineContext {

// The engine's context of type T, created empty on first use (whoever asks
// first, the composition root or a screen, gets the same object).
template <typename T>
T *obtain(QQmlEngine *engine)
{
    if (!engine)
        return nullptr;
    const char *key = T::staticMetaObject.className();
    if (auto *existing = qobject_cast<T *>(engine->property(key).template value<QObject *>()))
        return existing;
    auto *context = new T(engine);
    QJSEngine::setObjectOwnership(context, QJSEngine::CppOwnership);
    engine->setProperty(key, QVariant::fromValue<QObject *>(context));
    return context;
}

// The context of the engine that created `object` (an item or model made by
// QML); null for an object that no engine made.
template <typename T>
T *of(const QObject *object)
{
    return obtain<T>(qmlEngine(object));
}

} // namespace EngineContext

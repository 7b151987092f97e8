#pragma once

class AppServices;
class QQmlEngine;

// The one place where screens receive their services: each feature's
// context on the engine (see EngineContext) is filled from the composition
// root, or emptied with a null `services` before the services go away.
//
// A new screen's controller declares what it uses in its feature's context
// (or a new context of its feature), reads it with
// EngineContext::of<TheContext>(this), and this file fills it.
namespace FeatureContexts {

void provide(QQmlEngine *engine, AppServices *services);

} // namespace FeatureContexts

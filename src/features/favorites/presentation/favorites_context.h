#pragma once

#include "core/context/service_context.h"

#include <QObject>

class LinkRepository;
class ViewPreferencesController;

// What the favourites screen and its model use, handed to one QML engine by
// the composition root (see EngineContext). Empty until a library is open and
// again after it closed; `changed` tells that the services were set or
// cleared, so nothing keeps a pointer past that signal.
struct FavoritesServices {
    LinkRepository *links = nullptr;
    ViewPreferencesController *viewPreferences = nullptr;
};

class FavoritesContext : public ServiceContext<FavoritesServices> {
    Q_OBJECT
public:
    explicit FavoritesContext(QObject *parent) : ServiceContext(parent) { }

    bool ready() const { return services().links != nullptr && services().viewPreferences != nullptr; }
};

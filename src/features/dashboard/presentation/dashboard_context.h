#pragma once

#include "core/context/service_context.h"

#include <QObject>

class CategoryRepository;
class LinkRepository;
class ViewPreferencesController;

// What the dashboard uses, handed to one QML engine by the composition root
// (see EngineContext). Empty until a library is open and again after it
// closed; `changed` tells that the services were set or cleared.
struct DashboardServices {
    // The live usage lists, favourites and counts.
    LinkRepository *links = nullptr;
    CategoryRepository *categories = nullptr;
    // The sort option of the favourites view orders the favourites card.
    ViewPreferencesController *viewPreferences = nullptr;
};

class DashboardContext : public ServiceContext<DashboardServices> {
    Q_OBJECT
public:
    explicit DashboardContext(QObject *parent) : ServiceContext(parent) { }

    bool ready() const { return services().links && services().categories && services().viewPreferences; }
};

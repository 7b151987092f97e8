#pragma once

#include "core/context/service_context.h"
#include "core/utils/instant.h"

#include <QCoroTask>
#include <QObject>

#include <functional>

class CategoryRepository;
class CategoryService;
class LinkRepository;
class LinkService;
class TrashService;

// What the trash screen uses, handed to one QML engine by the composition
// root (see EngineContext). Empty until a library is open and again after it
// closed; `changed` tells that the services were set or cleared.
struct TrashServices {
    TrashService *trash = nullptr;
    CategoryService *categories = nullptr;
    LinkService *links = nullptr;
    CategoryRepository *categoryStore = nullptr;
    LinkRepository *linkStore = nullptr;
    // Deletes the cached favicons no link refers to any more; run after
    // records were deleted for good. Never raises.
    std::function<QCoro::Task<int>()> faviconSweep;
    // "Now" for the days left; the system clock when empty.
    std::function<Instant()> clock;
};

class TrashContext : public ServiceContext<TrashServices> {
    Q_OBJECT
public:
    explicit TrashContext(QObject *parent) : ServiceContext(parent) { }

    bool ready() const { return services().trash != nullptr; }
};

#pragma once

#include "core/context/service_context.h"

#include <QObject>

#include <functional>

class CategoryCountsMap;
class CategoryRepository;
class LinkRepository;

// What the usage-list screen uses, handed to one QML engine by the
// composition root (see EngineContext). Empty until a library is open and
// again after it closed; `changed` tells that the services were set or
// cleared.
struct UsageListScreenServices {
    LinkRepository *links = nullptr;
    CategoryRepository *categories = nullptr;
    // The counts under each category row; subscribes on first use.
    std::function<CategoryCountsMap *()> counts;
};

class UsageListScreenContext : public ServiceContext<UsageListScreenServices> {
    Q_OBJECT
public:
    explicit UsageListScreenContext(QObject *parent) : ServiceContext(parent) { }

    bool ready() const { return services().links != nullptr && services().categories != nullptr; }
};

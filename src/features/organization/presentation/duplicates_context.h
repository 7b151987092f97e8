#pragma once

#include "core/context/service_context.h"

#include <QObject>

class BulkActionService;
class CategoryRepository;
class DuplicateMergeService;
class LinkRepository;

// What the duplicates screen uses, handed to one QML engine by the
// composition root (see EngineContext). Empty until a library is open and
// again after it closed.
struct DuplicatesServices {
    // The live links the report is made of.
    LinkRepository *links = nullptr;
    // The names shown under each copy.
    CategoryRepository *categories = nullptr;
    // Trashing, moving and the undo of a trashing.
    BulkActionService *bulk = nullptr;
    // Merging a group into one link, and the undo of a merge.
    DuplicateMergeService *merge = nullptr;
};

class DuplicatesContext : public ServiceContext<DuplicatesServices> {
    Q_OBJECT
public:
    explicit DuplicatesContext(QObject *parent) : ServiceContext(parent) { }

    bool ready() const { return services().links && services().categories && services().bulk; }
};

#pragma once

#include "core/context/service_context.h"

#include <QObject>

class BulkActionService;
class SelectionControllers;

// What the selection bars, shortcuts and bulk actions use, handed to one QML
// engine by the composition root (see EngineContext). Empty until a library
// is open and again after it closed.
struct BulkActionsServices {
    BulkActionService *bulk = nullptr;
    SelectionControllers *selections = nullptr;
};

class BulkActionsContext : public ServiceContext<BulkActionsServices> {
    Q_OBJECT
public:
    explicit BulkActionsContext(QObject *parent) : ServiceContext(parent) { }

    bool ready() const { return services().bulk != nullptr && services().selections != nullptr; }
};

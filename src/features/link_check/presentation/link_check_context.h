#pragma once

#include "core/context/service_context.h"
#include "core/network/web_fetch.h"

#include <QObject>
#include <QString>
#include <chrono>

class BulkActionService;
class CategoryRepository;
class LinkRepository;
class LinkService;

// What the link check screen uses, handed to one QML engine by the
// composition root (see EngineContext). Empty until a library is open and
// again after it closed.
struct LinkCheckServices {
    // The live links a check covers and the rows are matched against.
    LinkRepository *links = nullptr;
    // The categories a check can be narrowed to.
    CategoryRepository *categories = nullptr;
    // A moved link takes its new address through the usual update rules.
    LinkService *linkService = nullptr;
    // Trashing and the undo of a trashing.
    BulkActionService *bulk = nullptr;
    // The file the last report is kept in, beside the library.
    QString resultsFile;
    // The limit of each request.
    std::chrono::milliseconds timeout = WebFetch::defaultTimeout;
};

class LinkCheckContext : public ServiceContext<LinkCheckServices> {
    Q_OBJECT
public:
    explicit LinkCheckContext(QObject *parent) : ServiceContext(parent) { }

    bool ready() const
    {
        return services().links && services().categories && services().linkService && services().bulk;
    }
};

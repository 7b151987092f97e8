#pragma once

#include "core/context/service_context.h"

#include <QObject>
#include <QString>

class CategoryRepository;
class LinkService;
class MetadataService;
class SelectionControllers;
class UrlLauncher;

// What the link screens and their controllers use, handed to one QML engine
// by the composition root (see EngineContext). Empty until a library is open
// and again after it closed; `changed` tells that the services were set or
// cleared, so nothing keeps a pointer past that signal.
struct LinksServices {
    LinkService *links = nullptr;
    CategoryRepository *categories = nullptr;
    MetadataService *metadata = nullptr;
    UrlLauncher *urlLauncher = nullptr;
    SelectionControllers *selections = nullptr;
    // The library's icon folder: only its files are shown as favicons.
    QString faviconFolder;
};

class LinksContext : public ServiceContext<LinksServices> {
    Q_OBJECT
public:
    explicit LinksContext(QObject *parent) : ServiceContext(parent) { }

    bool ready() const { return services().links != nullptr; }
};

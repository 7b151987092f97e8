#pragma once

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
class LinksContext : public QObject {
    Q_OBJECT
public:
    struct Services {
        LinkService *links = nullptr;
        CategoryRepository *categories = nullptr;
        MetadataService *metadata = nullptr;
        UrlLauncher *urlLauncher = nullptr;
        SelectionControllers *selections = nullptr;
        // The library's icon folder: only its files are shown as favicons.
        QString faviconFolder;
    };

    explicit LinksContext(QObject *parent) : QObject(parent) { }

    const Services &services() const { return m_services; }
    bool ready() const { return m_services.links != nullptr; }
    void setServices(const Services &services)
    {
        m_services = services;
        emit changed();
    }

signals:
    void changed();

private:
    Services m_services;
};

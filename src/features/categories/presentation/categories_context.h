#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class CategoryCountsMap;
class CategoryRepository;
class CategoryService;
class FirstRunController;
class PendingCaptureController;
class SelectionControllers;
class SortedCategoryLinks;
class ViewPreferencesController;

// What the home and category screens and their models use, handed to one QML
// engine by the composition root (see EngineContext). Empty until a library
// is open and again after it closed; `changed` tells that the services were
// set or cleared.
class CategoriesContext : public QObject {
    Q_OBJECT
public:
    struct Services {
        CategoryService *categories = nullptr;
        CategoryRepository *categoryStore = nullptr;
        // The counts of every category; subscribes on first use.
        std::function<CategoryCountsMap *()> counts;
        ViewPreferencesController *viewPreferences = nullptr;
        // The sorted links of a category, shared while someone holds them.
        std::function<std::shared_ptr<SortedCategoryLinks>(const QString &categoryId)> sortedLinksOf;
        FirstRunController *firstRun = nullptr;
        PendingCaptureController *pendingCapture = nullptr;
        SelectionControllers *selections = nullptr;
    };

    explicit CategoriesContext(QObject *parent) : QObject(parent) { }

    const Services &services() const { return m_services; }
    bool ready() const { return m_services.categories != nullptr; }
    CategoryCountsMap *counts() const { return m_services.counts ? m_services.counts() : nullptr; }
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

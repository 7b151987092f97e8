#pragma once

#include "core/context/service_context.h"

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
struct CategoriesServices {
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

class CategoriesContext : public ServiceContext<CategoriesServices> {
    Q_OBJECT
public:
    explicit CategoriesContext(QObject *parent) : ServiceContext(parent) { }

    bool ready() const { return services().categories != nullptr; }
    CategoryCountsMap *counts() const { return services().counts ? services().counts() : nullptr; }
};

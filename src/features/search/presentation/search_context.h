#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class CategoryCountsMap;
class RecentSearchesController;
class SearchAnswers;
class SearchIndexPreparation;
class SearchQuery;

// What the search screen uses, handed to one QML engine by the composition
// root (see EngineContext). Empty until a library is open and again after it
// closed; `changed` tells that the services were set or cleared. It keeps the
// answers of the engine's search screens, so a text shown on one of them is
// not searched again by another.
class SearchContext : public QObject {
    Q_OBJECT
public:
    struct Services {
        SearchQuery *query = nullptr;
        RecentSearchesController *recent = nullptr;
        // The counts under each category row; subscribes on first use.
        std::function<CategoryCountsMap *()> counts;
        SearchIndexPreparation *index = nullptr;
    };

    explicit SearchContext(QObject *parent);
    ~SearchContext() override;

    bool ready() const { return m_services.query != nullptr; }
    SearchAnswers *answers() const { return m_answers.get(); }
    RecentSearchesController *recent() const { return m_services.recent; }
    SearchIndexPreparation *indexPreparation() const { return m_services.index; }
    CategoryCountsMap *counts() const { return m_services.counts ? m_services.counts() : nullptr; }
    void setServices(const Services &services);

signals:
    void changed();

private:
    Services m_services;
    std::unique_ptr<SearchAnswers> m_answers;
};

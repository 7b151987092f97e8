#pragma once

#include "core/sorting/sort_option.h"
#include "features/links/data/link_repository.h"

#include <QObject>
#include <exception>
#include <optional>

// The favourite links re-sorted by the sort option of the "favorites" view.
// Follows both the live favourites query and the option.
class SortedFavorites : public QObject {
    Q_OBJECT
public:
    SortedFavorites(LinkRepository &links, SortOption option, QObject *parent = nullptr);

    const std::optional<LinkList> &value() const { return m_value; }
    std::exception_ptr error() const { return m_error; }
    SortOption sortOption() const { return m_option; }
    void setSortOption(SortOption option);

    // The first favourites the dashboard card lists.
    static constexpr int cardCount = 4;
    LinkList firstForCard() const;

signals:
    void updated();

private:
    void rebuild();

    LiveLinks m_favorites;
    SortOption m_option;
    std::optional<LinkList> m_value;
    std::exception_ptr m_error;
};

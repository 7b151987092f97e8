/*
 * Keeps a sorted copy of the live favourites: an update of the query and a changed option both
 * re-sort it through rebuild().
 */
#include "features/favorites/application/sorted_favorites.h"

#include "features/links/domain/link_sorting.h"

SortedFavorites::SortedFavorites(LinkRepository &links, SortOption option, QObject *parent)
    : QObject(parent), m_favorites(links.watchFavorites()), m_option(option)
{
    connect(m_favorites.get(), &LiveQueryBase::updated, this, &SortedFavorites::rebuild);
    // The query may have answered before the connection was made.
    if (m_favorites->hasValue() || m_favorites->hasError())
        rebuild();
}

void SortedFavorites::setSortOption(SortOption option)
{
    if (option == m_option)
        return;
    m_option = option;
    if (m_favorites->hasValue())
        rebuild();
}

LinkList SortedFavorites::firstForCard() const
{
    return m_value ? m_value->mid(0, cardCount) : LinkList();
}

void SortedFavorites::rebuild()
{
    // While the query has no value, the previous m_value stays beside the error.
    m_error = m_favorites->error();
    if (const auto &v = m_favorites->value())
        m_value = sortLinks(*v, m_option);
    emit updated();
}

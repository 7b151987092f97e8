#pragma once

#include "features/categories/data/category_repository.h"
#include "features/links/data/link_repository.h"
#include "features/view_preferences/data/view_preference_repository.h"

#include <QCoroTask>
#include <QString>

// Deletes trashed records for good: the expired ones at start-up, all of
// them on "Empty Trash", or one chosen on the trash screen. Restoring is the
// link and category services' business.
class TrashService {
public:
    TrashService(CategoryRepository &categories, LinkRepository &links, ViewPreferenceRepository &viewPreferences)
        : m_categories(categories), m_links(links), m_viewPreferences(viewPreferences)
    {
    }

    // Deletes every trashed category, then every trashed link, whose 30 days
    // are over; each row in its own statement. Returns how many were deleted.
    QCoro::Task<int> purgeExpired();
    // Deletes every trashed category, then every trashed link, whatever their age.
    QCoro::Task<> emptyTrash();
    QCoro::Task<> permanentlyDeleteLink(QString id);
    // Deletes the category row and the view choices stored for its screen.
    // Its links are left alone: they are trash items of their own.
    QCoro::Task<> permanentlyDeleteCategory(QString id);

private:
    CategoryRepository &m_categories;
    LinkRepository &m_links;
    ViewPreferenceRepository &m_viewPreferences;
};

#pragma once

#include "core/database/app_database.h"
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
    TrashService(AppDatabase &db, CategoryRepository &categories, LinkRepository &links,
                 ViewPreferenceRepository &viewPreferences)
        : m_db(db), m_categories(categories), m_links(links), m_viewPreferences(viewPreferences)
    {
    }

    // Deletes every trashed category, then every trashed link, whose 30 days
    // are over; each row in its own statement. Returns how many were deleted.
    QCoro::Task<int> purgeExpired();
    // Deletes every trashed category (with its stored view choices) and every
    // trashed link, whatever their age, in one transaction: a failure or a
    // crash half-way leaves the Trash as it was.
    QCoro::Task<> emptyTrash();
    QCoro::Task<> permanentlyDeleteLink(QString id);
    // Deletes the category row and the view choices stored for its screen.
    // Its links are left alone: they are trash items of their own.
    QCoro::Task<> permanentlyDeleteCategory(QString id);

private:
    AppDatabase &m_db;
    CategoryRepository &m_categories;
    LinkRepository &m_links;
    ViewPreferenceRepository &m_viewPreferences;
};

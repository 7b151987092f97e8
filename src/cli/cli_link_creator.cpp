/*
 * Turns a URL, a title and a list of category names into rows. It checks all the input first, then
 * walks the names down the stored category tree, reusing those that match and inserting the rest,
 * and last inserts the link under the final category. It neither begins nor commits a transaction.
 */
#include "cli/cli_link_creator.h"

#include "cli/category_paths.h"
#include "core/errors/domain_exception.h"
#include "features/categories/data/category_rows.h"
#include "features/links/data/link_rows.h"

CliLinkCreator::Result CliLinkCreator::create(SqliteConnection &c, const QString &url, const QString &title,
                                              const QStringList &categorySegments, Instant now,
                                              const std::function<QString()> &newId)
{
    // Checked in the services' order: title, then URL, then the category.
    const QString trimmedTitle = title.trimmed();
    const QString trimmedUrl = url.trimmed();
    if (trimmedTitle.isEmpty())
        throw ValidationException::emptyLinkTitle();
    if (trimmedUrl.isEmpty())
        throw ValidationException::emptyLinkUrl();
    if (categorySegments.isEmpty())
        throw ValidationException::emptyCategoryName();
    // A blank name anywhere in the path is refused before the first insert, so a bad third name
    // can't leave new categories behind.
    for (const QString &name : categorySegments) {
        if (name.trimmed().isEmpty())
            throw ValidationException::emptyCategoryName();
    }

    auto &st = c.prepare(std::string("SELECT ") + CategoryRows::columns + " FROM categories WHERE deleted_at IS NULL");
    const CategoryPaths paths(CategoryRows::readAll(st));

    Result result;
    std::optional<QString> parent;
    bool creating = false;
    QStringList names;
    for (const QString &name : categorySegments) {
        // An empty parent means the top level. With only Dev stored, the path Dev, Qt, Docs finds
        // Dev, creates Qt under it and Docs under Qt, and createdCategories ends at 2.
        std::optional<QString> existing = creating ? std::nullopt : paths.child(parent, name);
        if (existing) {
            parent = existing;
            names << paths.nameOf(*existing);
            continue;
        }
        creating = true; // below a new category nothing exists yet
        Category category;
        category.id = newId();
        category.parentId = parent;
        category.name = name.trimmed();
        category.createdAt = now;
        category.updatedAt = now;
        CategoryRows::upsert(c, category);
        ++result.createdCategories;
        parent = category.id;
        names << category.name;
    }

    Link link;
    link.id = newId();
    // The path has at least one name and each turn of the loop sets parent, so it holds a value
    // here.
    link.categoryId = *parent;
    link.title = trimmedTitle;
    link.url = trimmedUrl;
    link.createdAt = now;
    link.updatedAt = now;
    LinkRows::upsert(c, link);
    result.link = link;
    result.categoryPath = names.join(u'/');
    return result;
}

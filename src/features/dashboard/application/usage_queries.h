#pragma once

#include "features/categories/data/category_repository.h"
#include "features/dashboard/domain/usage_list.h"
#include "features/links/data/link_repository.h"

// The live usage lists, shared by key with every screen that shows the same
// list at the same count.
namespace UsageQueries {
// Live links not in the trash that were opened, newest opening first.
LiveLinks recentlyOpenedLinks(LinkRepository &links, int limit);
// Live links opened at least once, most opened first, ties by latest opening.
LiveLinks mostUsedLinks(LinkRepository &links, int limit);
LiveCategories recentCategories(CategoryRepository &categories, int limit);
// The link list of a usage list (not for recentCategories).
LiveLinks linksFor(LinkRepository &links, UsageList list, int limit);
} // namespace UsageQueries

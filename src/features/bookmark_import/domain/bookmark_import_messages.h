#pragma once

#include "features/bookmark_import/domain/import_plan.h"

#include <QString>
#include <QStringList>

// The texts the bookmark import shows for a plan, translated in the
// "BookmarkImport" context.
class BookmarkImportMessages {
public:
    // Shown instead of the confirmation when the plan adds nothing, with the
    // bookmarks that are not web addresses counted.
    static QString emptyPlanMessage(const ImportPlan &plan);
    static QString confirmationTitle();
    static QString confirmLabel();
    // The confirmation's paragraphs: the summary, then merged, skipped-duplicate,
    // unplaceable and not-a-web-address notes when those counts are not zero.
    static QStringList confirmationParagraphs(const ImportPlan &plan);
    // The message after the plan was applied; every bookmark skipped, for
    // whatever reason, is counted.
    static QString successMessage(const ImportPlan &plan);
};

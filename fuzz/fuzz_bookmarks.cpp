// Feeds arbitrary bytes, read as UTF-8 with replacement the way the import
// reads a file, to the bookmark parser and plans an import of the result.
// Planning the same tree again over the first plan's records must find
// nothing new.
#include "features/bookmark_import/domain/bookmark_import_planner.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The HTML tree builder slows down superlinearly on very deep markup; keep
    // each run short so that the fuzzer explores rather than waits.
    if (size > 64 * 1024)
        return 0;
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    BookmarkFolder root;
    try {
        root = parseNetscapeBookmarks(html);
    } catch (const BookmarkFileRefused &) {
        return 0; // too deep or too slow to read: refused as a whole
    }

    const Instant now = Instant::fromUtc(2025, 1, 1);
    int next = 0;
    const std::function<QString()> ids = [&next] { return QStringLiteral("id%1").arg(++next); };
    Category destination;
    destination.id = QStringLiteral("dest");
    destination.name = QStringLiteral("Imported");

    QList<Category> categories{destination};
    QList<Link> links;
    const ImportPlan first = planBookmarkImport(destination.id, categories, links, root, now, ids);
    for (const Link &l : first.newLinks) {
        if (!l.url.startsWith(u"http", Qt::CaseInsensitive))
            std::abort();
    }
    categories += first.newCategories;
    links += first.newLinks;
    const ImportPlan second = planBookmarkImport(destination.id, categories, links, root, now, ids);
    if (!second.isEmpty())
        std::abort();

    planBookmarkImport(std::nullopt, {}, {}, root, now, ids);
    return 0;
}

// Feeds arbitrary bytes to the bookmark import the way it reads a file: as
// UTF-8 bytes, with the attributes the reader never looks at taken out first.
// Differential: the tree read after taking them out must be the one read from
// the bytes as given, folders, titles and addresses alike. Then plans an
// import of the tree: planning it again over the first plan's records must
// find nothing new.
#include "features/bookmark_import/domain/bookmark_import_planner.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void printTree(const BookmarkFolder &folder, int depth)
{
    const QByteArray indent(depth * 2, ' ');
    std::fprintf(stderr, "%s[%s]\n", indent.constData(), folder.name.toUtf8().constData());
    for (const ParsedBookmark &b : folder.bookmarks)
        std::fprintf(stderr, "%s  %s <%s>\n", indent.constData(), b.title.toUtf8().constData(), b.url.toUtf8().constData());
    for (const BookmarkFolder &sub : folder.folders)
        printTree(sub, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The HTML tree builder slows down superlinearly on very deep markup; keep
    // each run short so that the fuzzer explores rather than waits.
    if (size > 64 * 1024)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    BookmarkFolder root;
    BookmarkFolder verbatim;
    try {
        root = parseNetscapeBookmarksUtf8(bytes, true);
        verbatim = parseNetscapeBookmarksUtf8(bytes, false);
    } catch (const BookmarkFileRefused &) {
        return 0; // too deep or too slow to read: refused as a whole
    }
    if (!(root == verbatim)) {
        std::fprintf(stderr, "bookmark trees differ\n-- without unread attributes:\n");
        printTree(root, 0);
        std::fprintf(stderr, "-- as given:\n");
        printTree(verbatim, 0);
        std::abort();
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

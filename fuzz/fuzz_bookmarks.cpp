// Feeds arbitrary bytes to the bookmark import the way it reads a file: as
// UTF-8 bytes, with the attributes the reader never looks at taken out first
// and the values of those it reads set aside. Differential: the tree read
// that way must be the one read from the bytes as given, folders, titles,
// addresses, descriptions, dates and icons alike. Every icon kept is a
// checked image within the icon bound, every description within its bound.
// Then plans an import of the tree: its links' times are plausible and its
// icons point at its links, and planning it again over the first plan's
// records must find nothing new.
#include "features/bookmark_import/domain/bookmark_import_planner.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"
#include "features/capture/domain/image_sniff.h"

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
        std::fprintf(stderr, "%s  %s <%s> \"%s\" +%lld ~%lld icon %lld bytes <%s>\n", indent.constData(),
                     b.title.toUtf8().constData(), b.url.toUtf8().constData(), b.description.toUtf8().constData(),
                     static_cast<long long>(b.addedAt ? b.addedAt->micros() : -1),
                     static_cast<long long>(b.modifiedAt ? b.modifiedAt->micros() : -1),
                     static_cast<long long>(b.icon.size()), b.iconUrl.toUtf8().constData());
    for (const BookmarkFolder &sub : folder.folders)
        printTree(sub, depth + 1);
}

void checkTree(const BookmarkFolder &folder)
{
    for (const ParsedBookmark &b : folder.bookmarks) {
        if (b.description.size() > kMaxBookmarkDescriptionLength)
            std::abort();
        if (b.icon.isEmpty() != b.iconUrl.isEmpty())
            std::abort();
        if (!b.icon.isEmpty() && (b.icon.size() > kMaxBookmarkIconBytes || !sniffImageFormat(b.icon)))
            std::abort();
    }
    for (const BookmarkFolder &sub : folder.folders)
        checkTree(sub);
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
    checkTree(root);
    const ImportPlan first = planBookmarkImport(destination.id, categories, links, root, now, ids);
    for (const Link &l : first.newLinks) {
        if (!l.url.startsWith(u"http", Qt::CaseInsensitive))
            std::abort();
        if (l.createdAt > now || l.updatedAt > now || l.updatedAt < l.createdAt)
            std::abort();
    }
    for (const ImportedIcon &icon : first.icons) {
        if (icon.host.isEmpty() || icon.links.isEmpty())
            std::abort();
        for (const qsizetype i : icon.links) {
            if (i < 0 || i >= first.newLinks.size() || !first.newLinks[i].faviconUrl)
                std::abort();
        }
    }
    categories += first.newCategories;
    links += first.newLinks;
    const ImportPlan second = planBookmarkImport(destination.id, categories, links, root, now, ids);
    if (!second.isEmpty())
        std::abort();

    planBookmarkImport(std::nullopt, {}, {}, root, now, ids);
    return 0;
}

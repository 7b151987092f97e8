// Feeds arbitrary bytes to the reader of Chromium's "Bookmarks" JSON: any
// input gives a tree or a refusal, never a crash, and the tree keeps to the
// folder depth an import reads.
#include "features/bookmark_import/domain/chromium_bookmarks_reader.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

int depthOf(const BookmarkFolder &folder)
{
    int deepest = 0;
    for (const BookmarkFolder &sub : folder.folders)
        deepest = std::max(deepest, depthOf(sub));
    return deepest + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 1024 * 1024)
        return 0;
    try {
        const BookmarkFolder root =
            readChromiumBookmarks(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
        if (depthOf(root) > kMaxBookmarkFolderDepth + 2)
            std::abort();
        for (const BookmarkFolder &f : root.folders)
            for (const ParsedBookmark &b : f.bookmarks)
                if (b.title.isEmpty() || b.url.isEmpty())
                    std::abort();
    } catch (const BrowserBookmarksRefused &) {
    }
    return 0;
}

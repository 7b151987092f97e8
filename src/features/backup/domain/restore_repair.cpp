/*
 * Decides which addresses and categories of a decoded document may be written, and edits the
 * document in place. An address passes two checks: the scheme it spells out, then the link it
 * would open. The repair drops links first, then removes duplicate categories, and only then works
 * out parents, which must come from the categories that stay.
 */
#include "features/backup/domain/restore_repair.h"

#include "core/utils/url_helpers.h"
#include "features/categories/domain/category_tree.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// "scheme:" at the start of an address, unless what follows the colon is a
// port ("localhost:8080/page" is a host without a scheme).
std::optional<QString> explicitScheme(const QString &address)
{
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.\\-]*):(\\d*)(.?)"));
    const QRegularExpressionMatch m = scheme.match(address);
    if (!m.hasMatch())
        return std::nullopt;
    // Digits count as a port only when the text ends there or a slash follows: "tel:555-1234" has
    // "-" after 555, so "tel" is still a scheme.
    const bool port = !m.captured(2).isEmpty() && (m.captured(3).isEmpty() || m.captured(3) == u"/");
    if (port)
        return std::nullopt;
    return m.captured(1);
}

bool everydayScheme(const QString &scheme)
{
    QUrl probe;
    probe.setScheme(scheme);
    return opensWithoutConfirmation(probe);
}

} // namespace

bool restorableAddress(const QString &url)
{
    const QString trimmed = url.trimmed();
    if (trimmed.isEmpty())
        return true;
    if (const std::optional<QString> scheme = explicitScheme(trimmed); scheme && !everydayScheme(*scheme))
        return false;
    // What the link would actually open must be one of them as well.
    const std::optional<QUrl> launch = toLaunchUri(trimmed);
    return !launch || opensWithoutConfirmation(*launch);
}

void repairForRestore(BackupData &data)
{
    QList<Link> links;
    links.reserve(data.links.size());
    for (Link &link : data.links) {
        if (restorableAddress(link.url))
            links.append(std::move(link));
    }
    data.links = std::move(links);

    QHash<QString, qsizetype> last;
    // A later insert replaces the earlier index: ids A, B, A give A=2 and B=1, two entries for
    // three categories, so index 0 is dropped.
    for (qsizetype i = 0; i < data.categories.size(); ++i)
        last.insert(data.categories[i].id, i);
    if (last.size() != data.categories.size()) {
        QList<Category> kept;
        kept.reserve(last.size());
        for (qsizetype i = 0; i < data.categories.size(); ++i) {
            if (last.value(data.categories[i].id) == i)
                kept.append(std::move(data.categories[i]));
        }
        data.categories = std::move(kept);
    }

    QList<Category> live;
    for (const Category &c : std::as_const(data.categories)) {
        if (c.isActive())
            live.append(c);
    }
    // Worked out once, before a parent is cleared, so the loop's order doesn't matter. Categories
    // that aren't active keep their parent.
    const EffectiveParents parents = effectiveParents(live);
    for (Category &c : data.categories) {
        if (c.isActive() && c.parentId && !parents.value(c.id))
            c.parentId = std::nullopt;
    }
}

/*
 * Drives one link check screen: it loads the stored report, matches it against the live links,
 * runs new checks, and updates or trashes the links behind the rows. The row list is built in
 * applyRows, reached through loadLive, which also rebuilds the category scopes; actions that
 * change links end by going through it again. The work runs in coroutines that may outlive the
 * screen, so they hold a QPointer to the controller and test it before touching members after a
 * co_await. m_generation lets only the newest loadLive publish, and m_checking keeps a second
 * check from starting.
 */
#include "features/link_check/presentation/link_check_controller.h"

#include "core/context/engine_context.h"
#include "core/controls/app_messages.h"
#include "core/errors/domain_exception.h"
#include "core/network/web_fetch.h"
#include "core/utils/url_helpers.h"
#include "features/bulk_actions/application/bulk_action_service.h"
#include "features/bulk_actions/domain/bulk_action_texts.h"
#include "features/bulk_actions/presentation/trash_with_undo.h"
#include "features/categories/data/category_repository.h"
#include "features/categories/domain/category_tree.h"
#include "features/link_check/data/link_check_store.h"
#include "features/links/application/link_service.h"
#include "features/links/data/link_repository.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Without an AppMessages instance the text is dropped, so callers need no test of their own.
void show(const QString &text, const QString &actionLabel = {}, std::function<void()> action = {})
{
    if (AppMessages *messages = AppMessages::instance())
        messages->show(text, AppMessageTone::neutral, actionLabel, std::move(action));
}

QString failureText()
{
    return QCoreApplication::translate("LinkCheckController", "Something went wrong");
}

// A domain error's own text; anything else as the general failure.
void showError(std::exception_ptr error)
{
    show(userMessageFor(error, failureText()));
}

// The order of the groups on screen, kept apart from the enum values because those index m_counts.
int groupOrder(LinkCheckGroup group)
{
    switch (group) {
    case LinkCheckGroup::broken: return 0;
    case LinkCheckGroup::moved: return 1;
    case LinkCheckGroup::unreachable: return 2;
    case LinkCheckGroup::fine: return 3;
    }
    return 3;
}

// Category paths ("Parent / Child") of the live categories, sorted.
QList<std::pair<QString, QString>> categoryPaths(const CategoryList &categories)
{
    // Points into `categories`, which must stay unchanged while the paths are built.
    QHash<QString, const Category *> byId;
    for (const Category &c : categories)
        byId.insert(c.id, &c);
    // The parents the library screens show: a chain that loops or leaves
    // the live categories starts at the top level.
    const EffectiveParents parents = effectiveParents(categories);
    QList<std::pair<QString, QString>> out;
    for (const Category &c : categories) {
        QStringList names{c.name};
        // Climbs from the category to the top, putting each parent in front: API under Docs under
        // Work goes from "API" to "Docs / API" to "Work / Docs / API". The walk ends, and each
        // parent is found in byId, only because effectiveParents has dropped loops and parents
        // that are not live.
        for (std::optional<QString> at = parents.value(c.id); at; at = parents.value(*at))
            names.prepend(byId.value(*at)->name);
        out.append({names.join(QStringLiteral(" / ")), c.id});
    }
    std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    return out;
}

} // namespace

LinkCheckController::LinkCheckController(QObject *parent) : QObject(parent) { }

LinkCheckController::LinkCheckController(const LinkCheckServices &services, QObject *parent)
    : QObject(parent), m_ownServices(services)
{
    // With given services there is no engine context to wait for, so loading begins at once
    // instead of in componentComplete.
    reload();
}

LinkCheckController::~LinkCheckController()
{
    // A check of a closed screen has no one to tell.
    if (m_cancel)
        m_cancel->cancel();
}

void LinkCheckController::componentComplete()
{
    m_context = EngineContext::of<LinkCheckContext>(this);
    if (m_context)
        connect(m_context, &LinkCheckContext::changed, this, &LinkCheckController::reload);
    // Needed without a context too: with empty services loadLive skips both reads but still sets
    // m_loaded, which takes the screen from "loading" to "idle".
    reload();
}

LinkCheckServices LinkCheckController::services() const
{
    // Given services win over the context. Otherwise they are looked up on each call, so a library
    // opened or closed meanwhile is noticed.
    if (m_ownServices)
        return *m_ownServices;
    return m_context ? m_context->services() : LinkCheckServices{};
}

// The order of the tests matters: a running check hides everything else, and "offline" hides an
// older report that m_report still holds.
QString LinkCheckController::state() const
{
    if (m_checking)
        return QStringLiteral("checking");
    if (!m_loaded)
        return QStringLiteral("loading");
    if (m_offline)
        return QStringLiteral("offline");
    return m_report ? QStringLiteral("results") : QStringLiteral("idle");
}

QStringList LinkCheckController::scopeNames() const
{
    // Takes index 0, matching the empty id at the front of m_scopeIds; the paths then line up with
    // the category ids.
    QStringList names{tr("All links")};
    names.append(m_scopePaths);
    return names;
}

void LinkCheckController::setScopeIndex(int index)
{
    if (index < 0 || index >= m_scopeIds.size() || index == m_scopeIndex)
        return;
    m_scopeIndex = index;
    emit scopeIndexChanged();
}

int LinkCheckController::selectedCount() const
{
    return int(m_rows.selectedRows().size());
}

int LinkCheckController::selectedMovedCount() const
{
    const QList<LinkCheckRowsModel::Row> selected = m_rows.selectedRows();
    return int(std::count_if(selected.cbegin(), selected.cend(),
                             [](const auto &row) { return row.group == QLatin1String("moved"); }));
}

void LinkCheckController::reload()
{
    // A running check sets m_report itself when it ends, so the file is not read in between; the
    // rows are still refreshed.
    if (!m_checking)
        m_report = LinkCheckStore(services().resultsFile).load();
    refreshRows();
}

void LinkCheckController::refreshRows()
{
    // Raising the number first makes any read still under way out of date.
    loadLive(++m_generation);
}

QCoro::Task<> LinkCheckController::loadLive(int generation)
{
    QPointer<LinkCheckController> self(this);
    const LinkCheckServices s = services();
    LinkList live;
    CategoryList categories;
    if (s.links && s.categories) {
        try {
            auto linksTask = s.links->all(false);
            live = co_await linksTask;
            if (!self)
                co_return;
            auto categoriesTask = s.categories->all(false);
            categories = co_await categoriesTask;
        } catch (...) {
            // If either read fails both lists are emptied, leaving no rows and "All links" as the
            // only scope.
            live.clear();
            categories.clear();
        }
    }
    // If read 4 finishes after read 5 has begun, m_generation is already 5 and read 4 leaves
    // without touching the rows or scopes.
    if (!self || generation != m_generation)
        co_return;

    // The scopes, keeping the chosen category while it is still there.
    const QString chosen = m_scopeIds.value(m_scopeIndex);
    m_scopeIds = {QString()};
    m_scopePaths.clear();
    for (const auto &[path, id] : categoryPaths(categories)) {
        m_scopePaths.append(path);
        m_scopeIds.append(id);
    }
    emit scopesChanged();
    // The choice follows the category id, not its position: if a new category sorts in front,
    // index 3 becomes 4. A category that is gone gives -1, which max turns into 0, "All links".
    const int index = std::max<int>(0, int(m_scopeIds.indexOf(chosen)));
    if (index != m_scopeIndex) {
        m_scopeIndex = index;
    }
    // Sent even when the number is the same, since the names behind it have just been replaced.
    emit scopeIndexChanged();

    // The rows are filled before m_loaded is set, so the screen does not leave "loading" with an
    // empty list.
    applyRows(live);
    const bool wasLoaded = m_loaded;
    m_loaded = true;
    if (!wasLoaded)
        emit stateChanged();
}

void LinkCheckController::applyRows(const QList<Link> &live)
{
    QHash<QString, const Link *> byId;
    for (const Link &link : live)
        byId.insert(link.id, &link);
    struct Ordered {
        int order;
        qsizetype at;
        LinkCheckRowsModel::Row row;
    };
    QList<Ordered> ordered;
    // Counted anew from the rows that are kept, not from the report: of 5 broken links with 2
    // trashed since, brokenCount gives 3. fineCount still comes from the report.
    std::fill(std::begin(m_counts), std::end(m_counts), 0);
    if (m_report) {
        for (qsizetype i = 0; i < m_report->problems.size(); ++i) {
            const CheckedLink &checked = m_report->problems.at(i);
            const Link *link = byId.value(checked.linkId);
            // Gone, trashed, or given another address since: nothing to do here.
            if (!link || !link->isActive() || link->url != checked.url)
                continue;
            LinkCheckRowsModel::Row row;
            row.linkId = link->id;
            // The live title, so a link renamed since the check shows its present name.
            row.title = link->title;
            row.url = link->url;
            row.group = LinkCheckNames::groupName(checked.outcome.group);
            row.reason = LinkCheckNames::reasonName(checked.outcome.reason);
            row.status = checked.outcome.httpStatus;
            row.newUrl = checked.outcome.newUrl;
            // Uses the enum value as index; the array's four entries match the four groups, so a
            // new group needs a larger array.
            ++m_counts[int(checked.outcome.group)];
            ordered.append({groupOrder(checked.outcome.group), i, std::move(row)});
        }
    }
    // Stable, so links of one group keep the report's order: unreachable A, broken B, broken C
    // become B, C, A.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Ordered &a, const Ordered &b) { return a.order < b.order; });
    QList<LinkCheckRowsModel::Row> rows;
    rows.reserve(ordered.size());
    for (Ordered &o : ordered)
        rows.append(std::move(o.row));
    m_rows.setRows(std::move(rows));
    // Raised before the signal, so bindings that pass the revision to a text function see a new
    // value and run again.
    ++m_revision;
    emit resultsChanged();
    emit selectionChanged();
}

void LinkCheckController::start()
{
    if (m_checking)
        return;
    run();
}

void LinkCheckController::cancel()
{
    // Only asks the check to stop: the state stays "checking" until run() finishes. The signal is
    // what makes `cancelling` read true on screen.
    if (m_cancel && !m_cancel->isRequested()) {
        m_cancel->cancel();
        emit progressChanged();
    }
}

QCoro::Task<> LinkCheckController::run()
{
    QPointer<LinkCheckController> self(this);
    const LinkCheckServices s = services();
    // Tested before m_checking is set, so a start without an open library leaves the state as it
    // was.
    if (!s.links || !s.categories)
        co_return;
    // Read once at the start; choosing another scope during the check affects only the next one.
    const QString scopeId = m_scopeIds.value(m_scopeIndex);
    const std::optional<QString> scope = scopeId.isEmpty() ? std::nullopt : std::optional<QString>(scopeId);
    m_checking = true;
    m_offline = false;
    m_checked = 0;
    m_total = 0;
    // Shared with the coroutine, so the object outlives the controller, whose destructor uses it
    // to stop the check.
    auto cancel = std::make_shared<LinkCheckCancel>();
    m_cancel = cancel;
    emit stateChanged();
    emit progressChanged();

    std::optional<QList<LinkToCheck>> links;
    try {
        auto gather = LinkCheckService::linksToCheck(*s.links, *s.categories, scope);
        links = co_await gather;
    } catch (...) {
        links.reset();
    }
    if (!self)
        co_return;
    std::optional<LinkCheckReport> report;
    // A check cancelled while the links are gathered makes no report and shows no message; the
    // last report stays.
    if (links && !cancel->isRequested()) {
        // Links without a checkable address are left out: 10 links, 2 of them not checkable, give
        // a total of 8 before the first progress call.
        m_total = int(std::count_if(links->cbegin(), links->cend(), [](const LinkToCheck &l) {
            return LinkCheckService::checkableAddress(l.url).has_value();
        }));
        emit progressChanged();
        LinkCheckLimits limits;
        limits.timeout = s.timeout;
        LinkCheckService service(limits);
        // The callback can still be called after the screen has closed, so it holds a weak pointer
        // and does nothing then.
        QPointer<LinkCheckController> progressTarget = self;
        auto progress = [progressTarget](int checked, int total) {
            if (!progressTarget)
                return;
            progressTarget->m_checked = checked;
            progressTarget->m_total = total;
            emit progressTarget->progressChanged();
        };
        auto task = service.check(*links, progress, cancel);
        report = co_await task;
        if (!self)
            co_return;
        // The service is handed a plain list of links, so the scope is added to the report here,
        // before it is saved.
        report->categoryId = scope;
    } else if (!links) {
        show(failureText());
    }

    if (report && report->offline) {
        // Nothing was learnt about the links: the last report stays as it
        // was (shown again when the screen opens next) and nothing is
        // offered for the trash.
        m_offline = true;
        m_rows.clearSelection();
    } else if (report) {
        // Taken over before saving, so a failed write costs only the stored copy and the new
        // results still show. The path is the one in force when the check began.
        m_report = std::move(report);
        if (!LinkCheckStore(s.resultsFile).save(*m_report))
            show(tr("Couldn't save the results"));
        // No signal is needed here: applyRows sends selectionChanged once the rows are read again.
        m_rows.clearSelection();
    }
    // The results show together with their rows: the progress stays up
    // while the live links are read, rather than an empty or old list
    // showing for that moment.
    auto rowsTask = loadLive(++m_generation);
    co_await rowsTask;
    if (!self)
        co_return;
    // Both are cleared before the signals, so `state` no longer gives "checking" and `cancelling`
    // reads false when the bindings run.
    m_checking = false;
    m_cancel.reset();
    emit stateChanged();
    emit progressChanged();
}

void LinkCheckController::setSelected(const QString &linkId, bool selected)
{
    m_rows.setSelected(linkId, selected);
    emit selectionChanged();
}

void LinkCheckController::clearSelection()
{
    m_rows.clearSelection();
    emit selectionChanged();
}

QVariantList LinkCheckController::selectedLinks() const
{
    QVariantList out;
    for (const LinkCheckRowsModel::Row &row : m_rows.selectedRows())
        out.append(QVariantMap{{QStringLiteral("id"), row.linkId},
                               {QStringLiteral("url"), row.url},
                               {QStringLiteral("title"), row.title}});
    return out;
}

void LinkCheckController::updateAddress(const QString &linkId)
{
    // The row is copied into the list, so the pointer into the model is not used once changeUrls
    // is waiting.
    if (const LinkCheckRowsModel::Row *row = m_rows.row(linkId); row && row->group == QLatin1String("moved"))
        changeUrls({*row});
}

void LinkCheckController::updateSelected()
{
    QList<LinkCheckRowsModel::Row> moved;
    for (const LinkCheckRowsModel::Row &row : m_rows.selectedRows())
        if (row.group == QLatin1String("moved"))
            moved.append(row);
    if (!moved.isEmpty())
        changeUrls(moved);
}

// Takes the rows by value: the coroutine goes on after its caller has returned, when a reference
// to the caller's list would no longer be valid.
QCoro::Task<> LinkCheckController::changeUrls(QList<LinkCheckRowsModel::Row> rows)
{
    QPointer<LinkCheckController> self(this);
    LinkService *links = services().linkService;
    if (!links)
        co_return;
    int changed = 0;
    for (const LinkCheckRowsModel::Row &row : rows) {
        try {
            auto task = links->changeUrl(row.linkId, row.newUrl);
            co_await task;
            ++changed;
        } catch (...) {
            showError(std::current_exception());
            // The first failure ends the run, and earlier changes stay. If the third of 5 rows
            // fails, the error is shown, then the message for 2 updated links, and the last two
            // keep their address.
            break;
        }
    }
    if (changed > 0)
        show(tr("%n link(s) updated to the new address", nullptr, changed));
    // Updated links drop out of the list here, as their address no longer equals the one that was
    // checked.
    if (self)
        self->refreshRows();
}

void LinkCheckController::trash(const QString &linkId)
{
    // An id that is not among the present rows is ignored.
    if (m_rows.row(linkId))
        trashIds({linkId});
}

void LinkCheckController::trashSelected()
{
    QStringList ids;
    for (const LinkCheckRowsModel::Row &row : m_rows.selectedRows())
        ids.append(row.linkId);
    if (!ids.isEmpty())
        trashIds(ids);
}

QCoro::Task<> LinkCheckController::trashIds(QStringList ids)
{
    QPointer<LinkCheckController> self(this);
    QPointer<LinkCheckContext> context = m_context;
    BulkActionService *bulk = services().bulk;
    TrashWithUndo how;
    how.bulk = bulk;
    // The undo outlives the screen: it looks the service up again when it runs.
    how.serviceAtUndo = [self, context, bulk]() -> BulkActionService * {
        // With a context, the service in force at the time of the undo is used, which is null once
        // the library has closed. With given services, `bulk` is used only while the controller
        // exists.
        return context ? context->services().bulk : (self ? bulk : nullptr);
    };
    how.afterTrash = [self] {
        if (self)
            self->refreshRows();
    };
    // The report keeps its entries for trashed links, so a restored link with the same address
    // gets its row back.
    how.afterUndo = [self] {
        if (self)
            self->reload();
    };
    how.showError = &showError;
    auto task = trashLinksWithUndo(std::move(how), std::move(ids));
    co_await task;
}

QString LinkCheckController::progressText(int checked, int total, const QString &) const
{
    // Only negative arguments fall back to the members, so a count of 0 passed by the screen is
    // shown as 0.
    return tr("Checked %1 of %2").arg(checked < 0 ? m_checked : checked).arg(total < 0 ? m_total : total);
}

QString LinkCheckController::summaryText(int, const QString &)
{
    if (!m_report)
        return {};
    const QString when = tr("Checked on %1").arg(m_dates.format(m_report->checkedAt));
    // The fine count is the one from the time of the check. A check stopped at 20 of 50 with 12
    // fine gives the date, then 12 links fine, then "stopped after 20 of 50".
    QString text = when + QStringLiteral(" · ") + tr("%n link(s) fine", nullptr, m_report->fine);
    if (!m_report->complete)
        text += QStringLiteral(" · ") + tr("stopped after %1 of %2").arg(m_report->checked).arg(m_report->total);
    return text;
}

QString LinkCheckController::groupTitle(const QString &group, const QString &)
{
    if (group == QLatin1String("broken"))
        return tr("Broken");
    if (group == QLatin1String("moved"))
        return tr("Moved");
    if (group == QLatin1String("unreachable"))
        return tr("Unreachable");
    return {};
}

QString LinkCheckController::detailText(const QString &group, const QString &reason, int status, const QString &)
{
    // The status matters only for the httpStatus reason: 404 on a broken link gives "HTTP 404",
    // 301 on a moved one "Moved for good (HTTP 301)". Reasons without a text of their own end as
    // "Network error".
    switch (LinkCheckNames::reasonFromName(reason)) {
    case LinkCheckReason::httpStatus:
        if (group == QLatin1String("moved"))
            return tr("Moved for good (HTTP %1)").arg(status);
        return tr("HTTP %1").arg(status);
    case LinkCheckReason::hostNotFound: return tr("Host not found");
    case LinkCheckReason::connectionRefused: return tr("Connection refused");
    case LinkCheckReason::timeout: return tr("No answer in time");
    case LinkCheckReason::tooManyRedirects: return tr("Too many redirects");
    case LinkCheckReason::redirectRefused: return tr("Redirects to an address that isn't followed");
    case LinkCheckReason::none:
    case LinkCheckReason::networkError: break;
    }
    return tr("Network error");
}

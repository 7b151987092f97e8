/*
 * Runs the duplicates screen: it reads links and categories, has the duplicates found on a pool
 * thread and passes the list being shown to the row model. refresh raises the generation and
 * starts compute. compute stores both lists with their keys, drops keeper choices whose group is
 * gone and ends in applyShown, which switching lists also uses. Actions on the copies are
 * coroutines that hold the controller weakly and call refresh afterwards if it still exists.
 */
#include "features/organization/presentation/duplicates_screen_controller.h"

#include "core/context/engine_context.h"
#include "core/controls/app_messages.h"
#include "core/errors/domain_exception.h"
#include "core/utils/on_pool.h"
#include "features/bulk_actions/application/bulk_action_service.h"
#include "features/bulk_actions/domain/bulk_action_texts.h"
#include "features/bulk_actions/presentation/trash_with_undo.h"
#include "features/categories/data/category_repository.h"
#include "features/links/data/link_repository.h"
#include "features/organization/application/duplicate_merge_service.h"
#include "features/organization/domain/duplicate_texts.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

namespace {

QString failureText()
{
    return QCoreApplication::translate("Duplicates", "Something went wrong");
}

// Without an AppMessages instance the text is dropped silently.
void show(const QString &text, const QString &actionLabel = {}, std::function<void()> action = {})
{
    if (AppMessages *messages = AppMessages::instance())
        messages->show(text, AppMessageTone::neutral, actionLabel, std::move(action));
}

// A domain error's own text; anything else as the general failure.
void showError(std::exception_ptr error)
{
    show(userMessageFor(error, failureText()));
}

// Free coroutines with their arguments by value: they outlive the call, and
// the message or screen that started them may be gone before they finish.
QCoro::Task<> moveThenRefresh(BulkActionService *bulk, QString linkId, QString categoryId,
                              QPointer<DuplicatesScreenController> screen)
{
    try {
        auto task = bulk->moveLinks({linkId}, categoryId);
        co_await task;
    } catch (...) {
        showError(std::current_exception());
    }
    // Reached after a failure too, so the cards show what the library holds now and not what the
    // move was meant to do.
    if (screen)
        screen->refresh();
}

QCoro::Task<> undoMerging(DuplicateMergeService *service, DuplicateMerge done,
                          QPointer<DuplicatesScreenController> screen)
{
    // The service is null when the library was closed before the undo was pressed; there is then
    // nothing to undo on.
    if (!service)
        co_return;
    try {
        auto task = service->undo(done);
        co_await task;
    } catch (...) {
        showError(std::current_exception());
    }
    if (screen)
        screen->refresh();
}

struct PreparedKeys {
    QStringList identities;
    QStringList suggested;
};

// Entry i of both lists belongs to group i, which applyShown relies on. It is called from the pool
// job, so it must work on its argument alone and touch no controller state.
PreparedKeys cardKeysOf(const QList<DuplicateGroup> &groups)
{
    PreparedKeys keys;
    keys.identities.reserve(groups.size());
    keys.suggested.reserve(groups.size());
    for (const DuplicateGroup &group : groups) {
        keys.identities.append(DuplicateGroupsModel::identityOf(group));
        keys.suggested.append(group.suggestedKeeperId());
    }
    return keys;
}

// Everything one run works out, gathered in one value. compute moves the parts into the members
// only after the last generation check, so a dropped run changes none of them.
struct Computed {
    DuplicateReport report;
    PreparedKeys across;
    PreparedKeys within;
    QHash<QString, QString> categoryNames;
};

} // namespace

DuplicatesScreenController::DuplicatesScreenController(QObject *parent) : QObject(parent) { }

DuplicatesScreenController::DuplicatesScreenController(const DuplicatesServices &services, QObject *parent)
    : QObject(parent), m_ownServices(services)
{
}

DuplicatesScreenController::~DuplicatesScreenController() = default;

// QML calls this once the properties set in the markup are in place, so a withinCategories given
// there already applies to the first report.
void DuplicatesScreenController::componentComplete()
{
    m_context = EngineContext::of<DuplicatesContext>(this);
    // A library opened or closed under the screen: what it showed is gone.
    if (m_context)
        connect(m_context, &DuplicatesContext::changed, this, &DuplicatesScreenController::refresh);
    refresh();
}

DuplicatesServices DuplicatesScreenController::services() const
{
    // Services given to the constructor win over the context. With neither, the pointers are all
    // null, which compute turns into the failed state.
    if (m_ownServices)
        return *m_ownServices;
    return m_context ? m_context->services() : DuplicatesServices{};
}

QString DuplicatesScreenController::state() const
{
    // Tested first because m_loaded stays true after the first report: a later failure has to show
    // as failed although an older report is still held.
    if (m_failed)
        return QStringLiteral("failed");
    if (!m_loaded)
        return QStringLiteral("loading");
    return m_groups.count() == 0 ? QStringLiteral("empty") : QStringLiteral("groups");
}

void DuplicatesScreenController::setWithinCategories(bool within)
{
    if (within == m_withinCategories)
        return;
    m_withinCategories = within;
    emit withinCategoriesChanged();
    // Both lists came with the report, so switching needs no new run. Before the first report both
    // are empty and no rows appear.
    applyShown();
    // Sent after applyShown because groupCount and extraCopies notify through this signal and must
    // already read the new list.
    emit stateChanged();
}

int DuplicatesScreenController::extraCopies() const
{
    return DuplicateReport::extraCopies(m_withinCategories ? m_report.withinCategories : m_report.acrossCategories);
}

void DuplicatesScreenController::refresh()
{
    // If run 2 starts while run 1 is waiting, run 1 finds 2 in m_generation and leaves without
    // touching m_busy. Only the newest run ends the busy state, so overlapping starts signal it
    // once.
    const int generation = ++m_generation;
    if (!m_busy) {
        m_busy = true;
        emit busyChanged();
    }
    // The task is not awaited: a QCoro task starts at once and runs on after the returned object
    // is dropped.
    compute(generation);
}

QCoro::Task<> DuplicatesScreenController::compute(int generation)
{
    QPointer<DuplicatesScreenController> self(this);
    const DuplicatesServices s = services();
    std::optional<Computed> computed;
    try {
        // Missing services take the same way out as a failed read, through the catch below. A
        // missing merge service does not stop the report.
        if (!s.links || !s.categories)
            throw std::runtime_error("no library");
        auto linksTask = s.links->all();
        LinkList links = co_await linksTask;
        // Checked after each wait, with self first because m_generation is a member of an object
        // that may be gone. An outdated run also stops here without reading the categories.
        if (!self || generation != m_generation)
            co_return;
        auto categoriesTask = s.categories->all(true);
        CategoryList categories = co_await categoriesTask;
        if (!self || generation != m_generation)
            co_return;
        // Grouping a large library takes a while: it runs on a pool thread
        // so the window keeps drawing and answering meanwhile.
        auto work = [links = std::move(links), categories = std::move(categories)] {
            // The job owns the lists moved into it and uses no member, so it can finish even if
            // the controller is deleted meanwhile.
            Computed out;
            out.report = findDuplicates(links);
            out.across = cardKeysOf(out.report.acrossCategories);
            out.within = cardKeysOf(out.report.withinCategories);
            out.categoryNames.reserve(categories.size());
            for (const Category &category : categories)
                out.categoryNames.insert(category.id, category.name);
            return out;
        };
        computed = co_await onPool(std::move(work));
    } catch (...) {
        // An empty result stands for failure; the screen shows it as a state and no message pops
        // up.
        computed.reset();
    }
    // A newer start has the last word.
    if (!self || generation != m_generation)
        co_return;
    m_busy = false;
    emit busyChanged();
    if (!computed) {
        m_failed = true;
        // The previous report, its cards and the keeper choices stay as they were.
        emit stateChanged();
        co_return;
    }
    m_failed = false;
    m_loaded = true;
    m_report = std::move(computed->report);
    m_acrossKeys = {std::move(computed->across.identities), std::move(computed->across.suggested)};
    m_withinKeys = {std::move(computed->within.identities), std::move(computed->within.suggested)};
    m_categoryNames = std::move(computed->categoryNames);
    // A choice is kept only while its group is unchanged, in either list.
    QHash<QString, QString> keepers;
    // The identity contains the link ids, so a choice made for copies a and b is dropped once c
    // joins the group, and the card returns to its suggested keeper. Looking through both lists
    // keeps choices made in the one not shown.
    for (const CardKeys *keys : {&m_acrossKeys, &m_withinKeys}) {
        for (const QString &identity : keys->identities) {
            const auto chosen = m_keepers.constFind(identity);
            if (chosen != m_keepers.constEnd())
                keepers.insert(identity, chosen.value());
        }
    }
    m_keepers = std::move(keepers);
    ++m_revision;
    // The rows are replaced before stateChanged, since state tells empty from groups by the row
    // count.
    applyShown();
    emit stateChanged();
}

// Builds the cards of the chosen list by joining group i with key entry i. A keeper the user
// picked goes before the suggested one.
void DuplicatesScreenController::applyShown()
{
    const QList<DuplicateGroup> &shown = m_withinCategories ? m_report.withinCategories : m_report.acrossCategories;
    const CardKeys &keys = m_withinCategories ? m_withinKeys : m_acrossKeys;
    QList<DuplicateGroupsModel::Card> cards;
    cards.reserve(shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QString &identity = keys.identities.at(i);
        const auto chosen = m_keepers.constFind(identity);
        cards.append({identity, shown.at(i), chosen != m_keepers.constEnd() ? chosen.value() : keys.suggested.at(i)});
    }
    m_groups.setCards(cards, m_categoryNames);
}

void DuplicatesScreenController::chooseKeeper(const QString &identity, const QString &linkId)
{
    const DuplicateGroupsModel::Card *card = m_groups.card(identity);
    if (!card)
        return;
    // An id that is not among the card's copies is ignored; otherwise keepSelected would find no
    // copy to spare and would trash the whole group.
    const bool member = std::any_of(card->group.links.cbegin(), card->group.links.cend(),
                                    [&](const Link &link) { return link.id == linkId; });
    if (!member)
        return;
    // Stored in both places: the map carries the choice into the next applyShown, and the row
    // shows it now.
    m_keepers.insert(identity, linkId);
    m_groups.setKeeper(identity, linkId);
}

void DuplicatesScreenController::keepSelected(const QString &identity)
{
    const DuplicateGroupsModel::Card *card = m_groups.card(identity);
    if (!card)
        return;
    // The others in the group's order, so the trashing is the same every time.
    QStringList others;
    // With copies a, b and c and b as keeper, this collects a and c.
    for (const Link &link : card->group.links)
        if (link.id != card->keeperId)
            others.append(link.id);
    AppMessages *messages = AppMessages::instance();
    if (others.isEmpty() || !messages)
        return;
    // The ids are captured by value because the card pointer may no longer hold when the question
    // is answered. The answer therefore applies to the copies listed when it was asked.
    QPointer<DuplicatesScreenController> self(this);
    messages->confirm(QCoreApplication::translate("Duplicates", "Keep only the selected copy?"),
                      QCoreApplication::translate("Duplicates", "The other copies move to Trash. You can undo this."),
                      QCoreApplication::translate("Duplicates", "Delete"), [self, others](bool yes) {
                          if (yes && self)
                              self->trash(others);
                      });
}

void DuplicatesScreenController::deleteCopy(const QString &linkId)
{
    if (!linkId.isEmpty())
        trash({linkId});
}

QCoro::Task<> DuplicatesScreenController::trash(QStringList ids)
{
    QPointer<DuplicatesScreenController> self(this);
    QPointer<DuplicatesContext> context = m_context;
    BulkActionService *bulk = services().bulk;
    TrashWithUndo how;
    how.bulk = bulk;
    // The undo outlives the screen: it looks the service up again when it
    // runs, and recomputes only when the screen is still open.
    how.serviceAtUndo = [self, context, bulk]() -> BulkActionService * {
        // A live context is asked again, since the service taken above may belong to a library
        // closed since. Without one, the service taken above is used only while the controller
        // still exists.
        return context ? context->services().bulk : (self ? bulk : nullptr);
    };
    // Trashing and undoing both change the live links, so each is followed by a new report.
    how.afterTrash = how.afterUndo = [self] {
        if (self)
            self->refresh();
    };
    how.showError = &showError;
    auto task = trashLinksWithUndo(std::move(how), std::move(ids));
    co_await task;
}

void DuplicatesScreenController::moveCopy(const QString &linkId, const QString &categoryId)
{
    QPointer<DuplicatesScreenController> self(this);
    const DuplicatesServices s = services();
    if (!s.bulk || linkId.isEmpty() || categoryId.isEmpty())
        return;
    moveThenRefresh(s.bulk, linkId, categoryId, self);
}

QString DuplicatesScreenController::mergeKeeperFor(const QString &identity) const
{
    const DuplicateGroupsModel::Card *card = m_groups.card(identity);
    if (!card)
        return {};
    // Reads the user's choices and not the card's keeperId, which also holds the suggested keeper
    // when nothing was chosen and would hide the fallback to the oldest copy.
    const auto chosen = m_keepers.constFind(identity);
    if (chosen != m_keepers.constEnd())
        return chosen.value();
    return oldestCopyId(card->group.links);
}

QString DuplicatesScreenController::categoryName(const QString &categoryId) const
{
    return m_categoryNames.value(categoryId);
}

void DuplicatesScreenController::merge(const QString &identity, const QString &keeperId, const QString &categoryId)
{
    const DuplicateGroupsModel::Card *card = m_groups.card(identity);
    if (!card)
        return;
    QStringList ids;
    for (const Link &link : card->group.links)
        ids.append(link.id);
    // A keeper from outside the group stops the merge. An empty one passes, leaving the choice to
    // the service.
    if (!keeperId.isEmpty() && !ids.contains(keeperId))
        return;
    runMerge(ids, keeperId, categoryId);
}

QCoro::Task<> DuplicatesScreenController::runMerge(QStringList ids, QString keeperId, QString categoryId)
{
    QPointer<DuplicatesScreenController> self(this);
    QPointer<DuplicatesContext> context = m_context;
    const DuplicatesServices s = services();
    if (!s.merge)
        co_return;
    // Declared outside the try block because the undo below needs the result.
    DuplicateMerge done;
    try {
        auto task = s.merge->merge(ids, keeperId, categoryId);
        done = co_await task;
    } catch (...) {
        showError(std::current_exception());
        // A failed merge gets a new report too, as the cards may no longer match the library.
        if (self)
            refresh();
        co_return;
    }
    if (self)
        refresh();
    // As with trashing: the undo outlives the screen.
    QPointer<DuplicatesScreenController> screen = self;
    DuplicateMergeService *fallback = s.merge;
    // The keeper is not in trashedBefore, so one is added: two trashed links make a message about
    // three copies.
    const int copies = static_cast<int>(done.trashedBefore.size()) + 1;
    show(DuplicateTexts::merged(copies), BulkActionTexts::undo(), [screen, context, fallback, done] {
        // The same lookup as in trash; undoMerging accepts the null this can give. The merge
        // result is captured by value, so the undo does not depend on the screen.
        DuplicateMergeService *service = context ? context->services().merge : (screen ? fallback : nullptr);
        undoMerging(service, done, screen);
    });
}

QString DuplicatesScreenController::summaryText() const
{
    // Both numbers follow the list being shown, so the text changes with withinCategories.
    return DuplicateTexts::summary(groupCount(), extraCopies());
}

QString DuplicatesScreenController::copiesText(int count)
{
    return DuplicateTexts::copies(count);
}

QString DuplicatesScreenController::keepActionText(int otherCopies)
{
    return DuplicateTexts::keepAction(otherCopies);
}

QString DuplicatesScreenController::mergedText(int copies)
{
    return DuplicateTexts::merged(copies);
}

QString DuplicatesScreenController::addedText(double createdMs)
{
    // Takes the createdMs of a copy as QML holds it, a double, and turns it back into whole
    // milliseconds before formatting.
    return QCoreApplication::translate("Duplicates", "Added %1")
        .arg(m_dates.format(Instant::fromMillis(static_cast<std::int64_t>(createdMs))));
}

/*
 * Feeds the trash screen from two live queries and runs its restore and delete actions. Attaching
 * subscribes to both queries; a delivery from either goes to rebuild, which recomputes both item
 * lists, hands them to the row model and emits stateChanged, while state() is worked out from the
 * queries and those lists. An action wraps its service call in a closure and gives it to run,
 * which counts it as busy, shows failures as messages and signals the outcome. Actions do not edit
 * the lists; rows change only through rebuild.
 */
#include "features/trash/presentation/trash_screen_model.h"

#include "core/context/engine_context.h"
#include "core/controls/app_messages.h"
#include "core/errors/domain_exception.h"
#include "core/utils/clock.h"
#include "features/categories/application/category_service.h"
#include "features/links/application/link_service.h"
#include "features/trash/application/trash_service.h"
#include "features/trash/domain/trash_dates.h"
#include "features/trash/domain/trash_texts.h"

#include <QQmlEngine>

#include <algorithm>

namespace {
// Does nothing when there is no AppMessages instance, so actions also run where no messages can be
// shown.
void showMessage(const QString &text, AppMessageTone tone = AppMessageTone::neutral)
{
    if (AppMessages *messages = AppMessages::instance())
        messages->show(text, tone);
}

// Newest deletion first; equal times keep the store's order. Sorted here
// too because stored times of one millisecond with and without microseconds
// do not compare as text the way they compare as instants.
void newestFirst(QList<TrashedItem> &items)
{
    // Strictly newer: equal times compare false both ways, so a list with ties still passes as
    // sorted.
    const auto newer = [](const TrashedItem &a, const TrashedItem &b) { return b.deletesOn < a.deletesOn; };
    // The const iterators keep this check from detaching a list that shares its data.
    if (std::is_sorted(std::as_const(items).begin(), std::as_const(items).end(), newer))
        return;
    std::stable_sort(items.begin(), items.end(),
                     [](const TrashedItem &a, const TrashedItem &b) { return b.deletesOn < a.deletesOn; });
}
} // namespace

TrashScreenModel::TrashScreenModel(QObject *parent) : QObject(parent)
{
    // The rows are part of this object; QML only reads them.
    QQmlEngine::setObjectOwnership(&m_rows, QQmlEngine::CppOwnership);
}

TrashScreenModel::TrashScreenModel(const TrashServices &services, QObject *parent) : TrashScreenModel(parent)
{
    attach(services);
}

TrashScreenModel::~TrashScreenModel()
{
    // The members die before the QObject base drops its connections, and the rows and item lists
    // die before the live queries. An update in between would run rebuild on destroyed members.
    disconnect(m_categoriesConnection);
    disconnect(m_linksConnection);
}

void TrashScreenModel::componentComplete()
{
    // In the constructor QML has not yet tied this object to an engine, so the lookup waits until
    // here. Without a context nothing is attached and the state stays "loading".
    m_context = EngineContext::of<TrashContext>(this);
    if (!m_context)
        return;
    // A change of the context's services attaches again from scratch.
    connect(m_context, &TrashContext::changed, this, &TrashScreenModel::attachFromContext);
    attachFromContext();
}

void TrashScreenModel::attachFromContext()
{
    attach(m_context ? m_context->services() : TrashServices());
}

void TrashScreenModel::attach(const TrashServices &services)
{
    // Can run repeatedly: the old queries are disconnected and released before the new services
    // are taken, so no earlier query can trigger a rebuild.
    disconnect(m_categoriesConnection);
    disconnect(m_linksConnection);
    m_liveCategories.reset();
    m_liveLinks.reset();
    m_services = services;
    // Both stores or neither, since a single list could never leave "loading".
    if (services.categoryStore && services.linkStore) {
        m_liveCategories = services.categoryStore->watchTrashed();
        m_liveLinks = services.linkStore->watchTrashed();
        m_categoriesConnection =
            connect(m_liveCategories.get(), &LiveQueryBase::updated, this, &TrashScreenModel::rebuild);
        m_linksConnection = connect(m_liveLinks.get(), &LiveQueryBase::updated, this, &TrashScreenModel::rebuild);
    }
    // Needed even before a delivery: it picks up values the queries already hold, and clears the
    // old rows when the stores are gone.
    rebuild();
}

Instant TrashScreenModel::now() const
{
    return m_services.clock ? m_services.clock() : systemUtcNow();
}

void TrashScreenModel::rebuild()
{
    // Both lists must be in before either is shown. With categories delivered and links pending,
    // both stay empty and state() says "loading". This check also guards the value() dereferences
    // below.
    const bool loaded = m_liveCategories && m_liveLinks && m_liveCategories->hasValue() && m_liveLinks->hasValue()
                        && !m_liveCategories->hasError() && !m_liveLinks->hasError();
    if (loaded) {
        // One instant for both lists, so a category and a link deleted together count their days
        // from the same moment.
        const Instant at = now();
        m_categoryItems = TrashedItem::fromCategories(*m_liveCategories->value(), at);
        m_linkItems = TrashedItem::fromLinks(*m_liveLinks->value(), at);
        newestFirst(m_categoryItems);
        newestFirst(m_linkItems);
    } else {
        // An error in one query also takes away rows shown earlier from the other.
        m_categoryItems.clear();
        m_linkItems.clear();
    }
    // The lists and rows are complete before the signal, because its listeners read state() and
    // the counts straight away.
    m_rows.setItems(m_categoryItems, m_linkItems);
    emit stateChanged();
}

QString TrashScreenModel::state() const
{
    // Errors are tested first: one failed query and one still pending give "failed", not
    // "loading".
    if ((m_liveCategories && m_liveCategories->hasError()) || (m_liveLinks && m_liveLinks->hasError()))
        return QStringLiteral("failed");
    if (!m_liveCategories || !m_liveLinks || !m_liveCategories->hasValue() || !m_liveLinks->hasValue())
        return QStringLiteral("loading");
    if (m_categoryItems.isEmpty() && m_linkItems.isEmpty())
        return QStringLiteral("empty");
    return QStringLiteral("list");
}

bool TrashScreenModel::canEmpty() const
{
    return state() == QLatin1String("list");
}

QString TrashScreenModel::daysLeftText(int days)
{
    return TrashTexts::daysLeft(days);
}

QString TrashScreenModel::deletesOnText(double deletesOnMs)
{
    // QML numbers are doubles, which hold whole milliseconds exactly up to 2^53, far past any
    // present date. The cast drops a fraction.
    return TrashTexts::deletesOn(TrashDates::mediumDate(Instant::fromMillis(static_cast<std::int64_t>(deletesOnMs))));
}

// Awaits the call, then the optional sweep, and answers whether the call itself succeeded; a
// failed sweep does not change that. The closure is a by-value parameter because a coroutine
// lambda reads its captures from the closure object, which must outlive each suspension.
QCoro::Task<bool> TrashScreenModel::run(QString action, std::function<QCoro::Task<>()> call, bool sweep)
{
    // Turns null if the screen is destroyed during an await; members are touched again only after
    // checking it.
    QPointer<TrashScreenModel> self(this);
    // The sweep is taken now: the screen may be gone when the deletion ends.
    const std::function<QCoro::Task<int>()> sweeper = m_services.faviconSweep;
    // A count, not a flag: with two overlapping actions it goes 2, 1, 0, and busy() stays true
    // until the last one ends.
    ++m_running;
    emit busyChanged();
    bool ok = false;
    try {
        auto running = call();
        co_await running;
        ok = true;
    } catch (const DomainException &e) {
        // Uses no member, so the failure is shown even when the screen has gone.
        showMessage(e.message());
    } catch (...) {
        showMessage(TrashTexts::somethingWentWrong());
    }
    if (ok && sweep && sweeper) {
        // The sweep answers 0 on any failure; nothing reaches the user.
        try {
            auto sweeping = sweeper();
            co_await sweeping;
        } catch (...) {
        }
    }
    if (!self)
        co_return ok;
    // Lowered before the signals, so a listener of actionFinished no longer finds this action
    // counted. Until here busy() covered the sweep too.
    --m_running;
    emit busyChanged();
    emit actionFinished(action, ok);
    co_return ok;
}

QCoro::Task<bool> TrashScreenModel::restoreItem(QString kind, QString id)
{
    CategoryService *categories = m_services.categories;
    LinkService *links = m_services.links;
    // Any kind other than "category" is treated as a link. If the matching service is missing, the
    // answer is false with no message or signal.
    const bool isCategory = kind == QLatin1String("category");
    if (isCategory ? !categories : !links)
        co_return false;
    std::function<QCoro::Task<>()> call = [isCategory, categories, links, id]() -> QCoro::Task<> {
        if (isCategory) {
            auto task = categories->restore(id);
            co_await task;
        } else {
            auto task = links->restore(id);
            co_await task;
        }
    };
    // A guard of its own, since the screen may also go away while this coroutine waits for run.
    // The success message follows actionFinished, which run has emitted by then.
    QPointer<TrashScreenModel> self(this);
    auto running = run(QStringLiteral("restore"), std::move(call), false);
    const bool ok = co_await running;
    // Only while the screen that asked is still shown.
    if (ok && self)
        showMessage(TrashTexts::restored(), AppMessageTone::success);
    co_return ok;
}

QCoro::Task<bool> TrashScreenModel::deleteItem(QString kind, QString id)
{
    TrashService *trash = m_services.trash;
    if (!trash)
        co_return false;
    const bool isCategory = kind == QLatin1String("category");
    std::function<QCoro::Task<>()> call = [isCategory, trash, id]() -> QCoro::Task<> {
        if (isCategory) {
            auto task = trash->permanentlyDeleteCategory(id);
            co_await task;
        } else {
            auto task = trash->permanentlyDeleteLink(id);
            co_await task;
        }
    };
    // The last argument asks for the favicon sweep, which restoring does not need because it
    // removes no item.
    auto running = run(QStringLiteral("delete"), std::move(call), true);
    co_return co_await running;
}

QCoro::Task<bool> TrashScreenModel::emptyAll()
{
    TrashService *trash = m_services.trash;
    if (!trash)
        co_return false;
    std::function<QCoro::Task<>()> call = [trash]() -> QCoro::Task<> {
        auto task = trash->emptyTrash();
        co_await task;
    };
    auto running = run(QStringLiteral("empty"), std::move(call), true);
    co_return co_await running;
}

void TrashScreenModel::restore(const QString &kind, const QString &id)
{
    // The task starts at once and continues after the returned object is dropped. The strings are
    // copied into its by-value parameters, and the outcome arrives through actionFinished.
    restoreItem(kind, id);
}

void TrashScreenModel::deletePermanently(const QString &kind, const QString &id)
{
    deleteItem(kind, id);
}

void TrashScreenModel::emptyTrash()
{
    emptyAll();
}

#pragma once

#include "core/errors/domain_exception.h"
#include "core/utils/instant.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/links/data/link_repository_sqlite.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <functional>

// A temporary library with both stores, a hand-driven clock and predictable
// ids: what a suite needs to build a link or category service (or a screen's
// controller over one) and look behind it.
struct ServiceLibrary {
    TempLibrary lib;
    LinkRepositorySqlite links{*lib.db};
    CategoryRepositorySqlite categories{*lib.db};
    Instant now;
    int nextId = 0;
    int changes = 0;
    // Each reading of the clock one second later, so every write has its own stamp.
    bool tickOnRead = false;

    explicit ServiceLibrary(Instant start) : now(start) { }

    std::function<Instant()> clock()
    {
        return [this] {
            if (tickOnRead)
                now = now.plusSeconds(1);
            return now;
        };
    }
    // "00000000-0000-4000-8000-000000000001", then ...02 and so on.
    std::function<QString()> ids()
    {
        return [this] { return QStringLiteral("00000000-0000-4000-8000-%1").arg(++nextId, 12, 10, QChar(u'0')); };
    }
    std::function<void()> changeCounter()
    {
        return [this] { ++changes; };
    }

    void addCategories(const QList<Category> &list) { TestAsync::await(categories.upsertAll(list)); }
    void addLinks(const QList<Link> &list) { TestAsync::await(links.upsertAll(list)); }
    std::optional<Category> storedCategory(const QString &id) { return TestAsync::await(categories.findById(id)); }
    std::optional<Link> storedLink(const QString &id) { return TestAsync::await(links.findById(id)); }
    void advance(int seconds = 60) { now = now.plusSeconds(seconds); }
};

namespace TestAsync {

// Runs the task and answers the domain error's message (empty when it
// succeeded); `kind`, when given, receives the error's kind.
template <class T>
QString domainError(QCoro::Task<T> task, DomainException::Kind *kind = nullptr)
{
    try {
        await(std::move(task));
    } catch (const DomainException &e) {
        if (kind)
            *kind = e.kind();
        return e.message();
    }
    return QString();
}

} // namespace TestAsync

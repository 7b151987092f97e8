// The way down to a category for its screen's header, read from a real
// library: from the top-level ancestor to the category, through trashed and
// broken parents the way the category tree shows them, and a later request
// winning over an earlier one.
#include "features/categories/data/category_repository_sqlite.h"
#include "features/categories/presentation/category_path_model.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QSignalSpy>
#include <QTest>

namespace {

Category cat(const QString &id, const std::optional<QString> &parent)
{
    return Fixtures::category(id, parent, id.toUpper());
}

QString names(const QVariantList &trail)
{
    QStringList out;
    for (const QVariant &v : trail)
        out << v.toMap().value(QStringLiteral("name")).toString() + u'=' + v.toMap().value(QStringLiteral("id")).toString();
    return out.join(QStringLiteral(" › "));
}

} // namespace

class TstCategoryPath : public QObject {
    Q_OBJECT
private slots:
    void wayDownToTheCategory_data();
    void wayDownToTheCategory();
    void theLatestRequestAnswers();
};

void TstCategoryPath::wayDownToTheCategory_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("trail");

    QTest::newRow("top level: the category alone") << "work" << "WORK=work";
    QTest::newRow("three levels") << "archive" << "WORK=work › PROJECTS=projects › ARCHIVE=archive";
    // A category under a trashed one shows at the top level of the tree.
    QTest::newRow("under a trashed parent") << "orphan" << "ORPHAN=orphan";
    QTest::newRow("under a missing parent") << "stray" << "STRAY=stray";
    // A stored cycle puts its categories at the top level, as the tree
    // does, instead of looping.
    QTest::newRow("in a cycle") << "c1" << "C1=c1";
    QTest::newRow("not in the library") << "nobody" << "";
    QTest::newRow("no category") << "" << "";
}

void TstCategoryPath::wayDownToTheCategory()
{
    QFETCH(QString, id);
    QFETCH(QString, trail);
    TempLibrary lib;
    CategoryRepositorySqlite repo(*lib.db);
    QList<Category> all{cat("work", std::nullopt), cat("projects", "work"), cat("archive", "projects"),
                        cat("gone", std::nullopt).withDeletedAt(Instant::fromUtc(2025, 1, 1, 0, 0, 0)),
                        cat("orphan", "gone"), cat("stray", "nowhere"), cat("c1", "c2"), cat("c2", "c1")};
    TestAsync::await(repo.upsertAll(all));

    CategoryPath path;
    path.setCategoryId(id);
    TestAsync::await(path.loadFrom(repo));
    QCOMPARE(names(path.trail()), trail);
}

void TstCategoryPath::theLatestRequestAnswers()
{
    TempLibrary lib;
    CategoryRepositorySqlite repo(*lib.db);
    TestAsync::await(repo.upsertAll({cat("work", std::nullopt), cat("projects", "work"), cat("home", std::nullopt)}));
    CategoryPath path;
    QSignalSpy changed(&path, &CategoryPath::trailChanged);
    path.setCategoryId(QStringLiteral("projects"));
    auto first = path.loadFrom(repo);
    path.setCategoryId(QStringLiteral("home"));
    auto second = path.loadFrom(repo);
    TestAsync::await(std::move(first));
    TestAsync::await(std::move(second));
    QCOMPARE(names(path.trail()), QStringLiteral("HOME=home"));
    QCOMPARE(changed.count(), 1);
    // The same way read again is no change.
    TestAsync::await(path.loadFrom(repo));
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(TstCategoryPath)
#include "tst_category_path.moc"

// A library file whose stored parent links loop or lead out of the live
// categories (an old restore or sync brought them): home lists each such
// category at the top level, the counts under a category match what its
// screen lists, the link check takes a category's subtree as shown, and
// quillbox-cli names and finds the categories by the same paths.
#include "features/categories/application/category_counts_map.h"
#include "features/categories/application/category_service.h"
#include "features/categories/presentation/category_rows_model.h"
#include "features/link_check/application/link_check_service.h"
#include "features/settings/data/settings_repository.h"
#include "features/view_preferences/application/view_preferences_controller.h"
#include "features/view_preferences/data/view_preference_repository.h"
#include "support/async_test.h"
#include "support/cli_run.h"
#include "support/service_library.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUuid>
#include <QtTest>

namespace {

struct Fixture {
    ServiceLibrary s{Instant::fromUtc(2025, 3, 1)};
    SettingsRepositorySqlite settings{*s.lib.db};
    ViewPreferenceRepositorySqlite store{*s.lib.db};
    ViewPreferencesController preferences{settings, store};
    CategoryService service{*s.lib.db, s.categories, s.links, s.clock(), s.ids()};
    CategoryCountsMap counts{s.links, s.categories};

    // `spec`: "id:parent" pairs ("-" none; a trailing "!" trashes the
    // category), the name being the id in capitals. Every category holds one
    // link, "l-<id>", trashed along with a trashed category. A healthy "Top" with a child "Kid" is always there.
    explicit Fixture(const QString &spec)
    {
        TestAsync::await(preferences.ensureLoaded());
        QList<Category> categories;
        QList<Link> links;
        for (const QString &entry : (QStringLiteral("top:- kid:top ") + spec).split(u' ', Qt::SkipEmptyParts)) {
            QString parent = entry.section(u':', 1);
            const bool trashed = parent.endsWith(u'!');
            if (trashed)
                parent.chop(1);
            const QString id = entry.section(u':', 0, 0);
            Category c = Fixtures::category(id, parent == u"-" ? std::nullopt : std::optional<QString>(parent),
                                            id.toUpper());
            if (trashed)
                c.deletedAt = Instant::fromUtc(2025, 2, 1);
            categories.append(c);
            Link l = Fixtures::link(QStringLiteral("l-") + id, id, QStringLiteral("Link in ") + id.toUpper(),
                                    QStringLiteral("https://example.com/") + id);
            l.deletedAt = c.deletedAt; // trashed with its category
            links.append(l);
        }
        s.addCategories(categories);
        s.addLinks(links);
        s.lib.db->drain();
    }

    QVariant role(const CategoryRowsModel &model, int row, const QByteArray &name) const
    {
        return model.data(model.index(row), model.roleNames().key(name, -1));
    }
};

using Cli = CliRun;

Cli cli(const QString &dataDir, const QStringList &args)
{
    return runCli(dataDir, args);
}

} // namespace

class TestBrokenCategoryChains : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("QUILLBOX_INSTANCE_KEY", QUuid::createUuid().toByteArray(QUuid::WithoutBraces));
        qunsetenv("QUILLBOX_DATA_DIR");
    }

    void cases_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("home");     // names of home's rows, in order (name ascending)
        QTest::addColumn<QString>("subs");     // "name=subs" for the rows that have sub-categories
        QTest::addColumn<QString>("subtreeOf");// a category id, and
        QTest::addColumn<QString>("subtree");  // the link ids the check of it takes
        QTest::addColumn<QString>("paths");    // "link=path" from quillbox-cli list, by link id
        QTest::newRow("2-cycle, and a child below it")
            << "a:b b:a c:a" << "A B C TOP" << "TOP=1" << "a" << "l-a"
            << "l-a=A l-b=B l-c=C l-kid=TOP/KID l-top=TOP";
        QTest::newRow("self-parent") << "s:s t:s" << "S T TOP" << "TOP=1" << "s" << "l-s"
                                     << "l-kid=TOP/KID l-s=S l-t=T l-top=TOP";
        QTest::newRow("3-cycle") << "a:c b:a c:b" << "A B C TOP" << "TOP=1" << "b" << "l-b"
                                 << "l-a=A l-b=B l-c=C l-kid=TOP/KID l-top=TOP";
        // The live child of a trashed category, and its own child below it.
        QTest::newRow("parent trashed") << "p:top! q:p r:q" << "Q TOP" << "Q=1 TOP=1" << "q" << "l-q l-r"
                                        << "l-kid=TOP/KID l-q=Q l-r=Q/R l-top=TOP";
        QTest::newRow("parent missing") << "o:nowhere" << "O TOP" << "TOP=1" << "top" << "l-kid l-top"
                                        << "l-kid=TOP/KID l-o=O l-top=TOP";
    }

    void cases()
    {
        QFETCH(QString, spec);
        QFETCH(QString, home);
        QFETCH(QString, subs);
        QFETCH(QString, subtreeOf);
        QFETCH(QString, subtree);
        QFETCH(QString, paths);
        Fixture f(spec);

        // Home: the top-level rows and the counts under them.
        CategoryRowsModel model(f.service, f.counts, f.preferences);
        model.setTopLevel(true);
        QVERIFY(TestAsync::waitUntil([&] {
            return model.rowCount() > 0 && f.role(model, 0, "countsKnown").toBool();
        }));
        QStringList names;
        QStringList withSubs;
        for (int i = 0; i < model.rowCount(); ++i) {
            const QString name = f.role(model, i, "name").toString();
            names << name;
            QCOMPARE(f.role(model, i, "links").toInt(), 1);
            if (const int n = f.role(model, i, "subs").toInt())
                withSubs << QStringLiteral("%1=%2").arg(name).arg(n);
        }
        QCOMPARE(names.join(u' '), home);
        QCOMPARE(withSubs.join(u' '), subs);
        QCOMPARE(model.totalCount(), home.count(u' ') + 1);

        // Each category's screen lists exactly what its count says: nothing
        // below a member of a cycle, though children are stored under it.
        for (int i = 0; i < model.rowCount(); ++i) {
            CategoryRowsModel children(f.service, f.counts, f.preferences);
            children.setParentId(f.role(model, i, "name").toString().toLower());
            QVERIFY(TestAsync::waitUntil([&] { return !children.isLoading(); }));
            QCOMPARE(children.rowCount(), f.role(model, i, "subs").toInt());
        }

        // The link check of one category: it and what is shown below it.
        const auto toCheck = TestAsync::await(LinkCheckService::linksToCheck(f.s.links, f.s.categories, subtreeOf));
        QVERIFY(toCheck.has_value());
        QStringList checked;
        for (const LinkToCheck &l : *toCheck)
            checked << l.linkId;
        checked.sort();
        QCOMPARE(checked.join(u' '), subtree);

        // quillbox-cli: every link's category path, and each path finds its
        // category again.
        const QString dataDir = f.s.lib.dir.path();
        const Cli listed = cli(dataDir, {"list", "--json"});
        QVERIFY2(listed.code == 0, listed.err.constData());
        QStringList found;
        QHash<QString, QString> pathOfLink;
        for (const QJsonValue &v : QJsonDocument::fromJson(listed.out).array()) {
            const QJsonObject o = v.toObject();
            pathOfLink.insert(o["id"].toString(), o["category"].toString());
        }
        for (auto it = pathOfLink.cbegin(); it != pathOfLink.cend(); ++it)
            found << it.key() + u'=' + it.value();
        found.sort();
        QCOMPARE(found.join(u' '), paths);
        for (auto it = pathOfLink.cbegin(); it != pathOfLink.cend(); ++it) {
            const Cli one = cli(dataDir, {"list", "--json", "--category", it.value()});
            QVERIFY2(one.code == 0, qPrintable(it.value() + QStringLiteral(": ") + QString::fromUtf8(one.err)));
            const QJsonArray rows = QJsonDocument::fromJson(one.out).array();
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows[0].toObject()["id"].toString(), it.key());
        }
    }
};

QTEST_GUILESS_MAIN(TestBrokenCategoryChains)
#include "tst_broken_category_chains.moc"

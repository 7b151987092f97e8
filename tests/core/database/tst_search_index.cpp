// The search index beside the library: the indexed search gives exactly the
// rows and order of the plain LIKE scan, stays in step through every kind of
// write (from this connection and from a second process), and is rebuilt or
// bypassed when it is missing, damaged or out of step, never costing a write.
#include "core/database/app_database.h"
#include "core/database/search_index.h"
#include "core/utils/letter_fold.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/links/data/link_rows.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QFile>
#include <QScopeGuard>
#include <QtTest>

#include <sqlite3.h>

#include <random>

using TestAsync::await;

namespace {

// Words that put every kind of text the index must fold (or must not) into
// titles, addresses and descriptions: ASCII in both cases, accents, Arabic,
// CJK, emoji (outside the 16-bit range), the LIKE wildcards as literal text,
// quotes that the index's query syntax gives meaning to.
const QStringList kWords = {
    QStringLiteral("Garden"),  QStringLiteral("garden"),   QStringLiteral("GARDEN"),  QStringLiteral("café"),
    QStringLiteral("CAFÉ"),    QStringLiteral("Ñandú"),    QStringLiteral("école"),   QStringLiteral("Straße"),
    QStringLiteral("مكتبة"),   QStringLiteral("الروابط"),  QStringLiteral("بحث"),     QStringLiteral("日本語"),
    QStringLiteral("東京"),    QStringLiteral("😀"),       QStringLiteral("🚀🚀"),    QStringLiteral("100%"),
    QStringLiteral("a_b"),     QStringLiteral("50%_off"),  QStringLiteral("\"quoted\""), QStringLiteral("it's"),
    QStringLiteral("AND"),     QStringLiteral("NEAR"),     QStringLiteral("x*y"),     QStringLiteral("(paren)"),
    QStringLiteral("recipes"), QStringLiteral("Recipes"),  QStringLiteral("news"),    QStringLiteral("İstanbul"),
    QStringLiteral("ﬁle"),     QStringLiteral("Ωmega"),    QStringLiteral("ωmega"),   QStringLiteral("tab\there"),
};

// Makes the random links and the queries asked of them. Everything is drawn from one engine, so
// each call moves the sequence on, and adding or reordering a draw changes all that follows for
// the same seed.
struct Generator {
    std::mt19937_64 rng;
    explicit Generator(quint64 seed) : rng(seed) {}
    // Gives 0 to n - 1. n must be above zero, since the remainder by zero is undefined. Plain
    // remainder is used because the results of the standard distributions differ between library
    // implementations, while the engine's own numbers do not.
    int below(int n) { return static_cast<int>(rng() % static_cast<quint64>(n)); }
    bool chance(int percent) { return below(100) < percent; }

    // Both bounds are included: phrase(2, 8) takes 2 + below(7), so 2 to 8 words. phrase(0, 2) can
    // give an empty string. The separator is drawn once, so a phrase is joined by blanks or by
    // hyphens throughout.
    QString phrase(int minWords, int maxWords)
    {
        QStringList words;
        const int n = minWords + below(maxWords - minWords + 1);
        for (int i = 0; i < n; ++i)
            words << kWords.at(below(static_cast<int>(kWords.size())));
        return words.join(chance(80) ? u' ' : u'-');
    }

    Link link(int i)
    {
        // The number is padded to six digits, so link 1 becomes id-000001, the form that tests
        // write out in their SQL.
        Link l = Fixtures::link(QStringLiteral("id-%1").arg(i, 6, 10, QChar(u'0')),
                                QStringLiteral("c%1").arg(below(5)), phrase(1, 4),
                                QStringLiteral("https://%1.example/%2").arg(phrase(1, 1), phrase(0, 2)));
        // Many equal titles, so the order among equals is tested too.
        if (chance(10))
            l.title = QStringLiteral("Same title");
        if (chance(60))
            l.description = phrase(2, 8);
        // About 8 links in 100 are in the Trash. Both searches must leave them out, though they
        // still count as rows of the table.
        if (chance(8))
            l.deletedAt = Instant::fromUtc(2024, 6, 1);
        // The stamps cover a little over a day from 1 May 2024, so the 2029 and 2030 stamps that
        // tests write later are newer than any of them.
        l.updatedAt = Instant::fromUtc(2024, 5, 1).plusSeconds(below(100000));
        return l;
    }

    // A query a user might type: a piece of some link's text, sometimes in
    // another case, with a wildcard, padded with blanks, or made up.
    QString query(const QList<Link> &links)
    {
        // A made-up phrase does not touch the list. Past this point links must not be empty,
        // because below(0) has no result.
        if (chance(10))
            return phrase(1, 2);
        const Link &l = links.at(below(static_cast<int>(links.size())));
        // Half the queries come from a title, a quarter from an address and a quarter from a
        // description, with the title standing in where there is none.
        const QString source = chance(50) ? l.title : chance(50) ? l.url : l.description.value_or(l.title);
        // The start may equal the length, which leaves an empty query. Its LIKE pattern is then
        // %%, which matches any text.
        const int from = below(static_cast<int>(source.size()) + 1);
        // Positions count UTF-16 units, so a cut can fall inside an emoji and leave half of its
        // pair.
        QString q = source.mid(from, 1 + below(12));
        if (chance(30)) {
            for (QChar &ch : q) {
                // SQLite's LIKE ignores case for ASCII letters alone by default, so changing just
                // these leaves the same rows matching.
                if (ch.unicode() < 128)
                    ch = chance(50) ? ch.toUpper() : ch.toLower();
            }
        }
        // One character of the piece becomes a live wildcard, so the query can match more than the
        // text it was cut from. In a longer query it also splits the run that trigrams are taken
        // from.
        if (chance(15) && q.size() > 2)
            q[below(static_cast<int>(q.size()))] = chance(50) ? u'%' : u'_';
        // The reference scan trims its query, so the padded form must find the same rows as the
        // bare one.
        if (chance(10))
            q = u' ' + q + u' ';
        return q;
    }
};

// The store's scan, on a connection of its own that has no index attached.
QStringList plainLike(const QString &libraryPath, const QString &query)
{
    sqlite3 *h = nullptr;
    sqlite3_open_v2(libraryPath.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    // One bound pattern serves all three columns. Equal titles fall back to rowid, which makes the
    // order definite and lets whole lists be compared.
    sqlite3_prepare_v2(h,
                       "SELECT id FROM links WHERE deleted_at IS NULL AND "
                       "(title LIKE ?1 OR url LIKE ?1 OR description LIKE ?1) ORDER BY title ASC, rowid ASC",
                       -1, &st, nullptr);
    // % and _ in the query are not escaped, so they act as wildcards here and the indexed search
    // has to treat them likewise.
    const QByteArray pattern = (u'%' + query.trimmed() + u'%').toUtf8();
    sqlite3_bind_text(st, 1, pattern.constData(), static_cast<int>(pattern.size()), SQLITE_TRANSIENT);
    QStringList ids;
    while (sqlite3_step(st) == SQLITE_ROW)
        ids << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // one open.
    sqlite3_finalize(st);
    sqlite3_close(h);
    return ids;
}

// The folded search's answer by its definition, over the whole table with
// no index attached: plain LIKE or folded LIKE, in the store's order.
QStringList foldedLike(const QString &libraryPath, const QString &query)
{
    sqlite3 *h = nullptr;
    sqlite3_open_v2(libraryPath.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    SqliteConnection c(h); // registers quillbox_fold; no index attached
    {
        auto &st = c.prepare("SELECT id FROM main.links WHERE deleted_at IS NULL AND "
                             "(title LIKE ?1 OR url LIKE ?1 OR description LIKE ?1 OR quillbox_fold(title) LIKE ?2 "
                             "OR quillbox_fold(url) LIKE ?2 OR quillbox_fold(description) LIKE ?2) "
                             "ORDER BY title ASC, rowid ASC");
        st.bind(1, u'%' + query.trimmed() + u'%').bind(2, u'%' + foldLetters(query.trimmed()) + u'%');
        QStringList ids;
        while (st.step())
            ids << st.text(0);
        return ids;
    }
}

QStringList idsOf(const LinkList &links)
{
    QStringList ids;
    for (const Link &l : links)
        ids << l.id;
    return ids;
}

// Writes all the links in one write on the Links table. The lambda holds its own copy of the list,
// so it does not depend on the caller's.
void addLinks(AppDatabase &db, const QList<Link> &links)
{
    await(db.write(tables(DbTable::Links), [links](SqliteConnection &c) {
        for (const Link &l : links)
            LinkRows::upsert(c, l);
    }));
}

QStringList search(AppDatabase &db, const QString &query, bool letterVariants = false)
{
    return await(db.read([query, letterVariants](SqliteConnection &c) {
        return idsOf(LinkRepositorySqlite::searchSync(c, query, letterVariants));
    }));
}

// Only looks at the state, with a connection that has no index counted as not ready. Use
// prepareIndex to have it built.
bool indexReady(AppDatabase &db)
{
    return await(db.read([](SqliteConnection &c) { return c.searchIndex() && c.searchIndex()->isReady(c); }));
}

bool prepareIndex(AppDatabase &db)
{
    return await(db.read([](SqliteConnection &c) { return c.searchIndex() && c.searchIndex()->prepare(c); }));
}

// Whether the index is ready after a check against the library, without
// being built again.
bool readyWithoutBuild(AppDatabase &db)
{
    return await(db.read([](SqliteConnection &c) {
        SearchIndex *index = c.searchIndex();
        if (!index)
            return false;
        bool built = false;
        index->setProgress([&built](qint64, qint64) { built = true; });
        const bool ready = index->prepare(c);
        index->setProgress({});
        return ready && !built;
    }));
}

// One range of the background check; true when it is over.
bool checkStep(AppDatabase &db)
{
    return await(db.read([](SqliteConnection &c) { return !c.searchIndex() || c.searchIndex()->checkStep(c); }));
}

// Whether a query takes the index rather than the scan.
bool takesIndex(AppDatabase &db, const QString &query)
{
    return await(db.read([query](SqliteConnection &c) {
        SearchIndex *index = c.searchIndex();
        const auto expression = SearchIndex::narrowingExpression(foldLetters(query.trimmed()));
        return index && expression && index->isReady(c) && index->countCandidates(c, *expression, 2000) < 2000;
    }));
}

QString indexPath(const TempLibrary &lib)
{
    return SearchIndex::pathFor(lib.path());
}

} // namespace

class TstSearchIndex : public QObject {
    Q_OBJECT

private slots:
    void narrowingExpression_data();
    void narrowingExpression();
    void indexedSearchEqualsPlainLike_data();
    void indexedSearchEqualsPlainLike();
    void letterVariantsAreASupersetOfPlain_data();
    void letterVariantsAreASupersetOfPlain();
    void letterVariantsFindTheFoldedForms_data();
    void letterVariantsFindTheFoldedForms();
    void indexOfAnOlderFormatIsRebuilt();
    void everyKindOfWriteKeepsItInStep();
    void secondConnectionKeepsItInStep();
    void outOfStepIndexIsRebuilt_data();
    void outOfStepIndexIsRebuilt();
    void changeByAnotherProgramIsNoticed_data();
    void changeByAnotherProgramIsNoticed();
    void searchDuringTheCheckScans();
    void damagedIndexNeverCostsAWrite();
    void busyIndexAtOpenIsLeftAlone();
    void libraryFileKeepsItsSchema();
    void buildReportsProgress();
    void commonQueryScansWithoutTheCheck();
};

void TstSearchIndex::narrowingExpression_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expected"); // empty: the scan must answer

    QTest::newRow("three letters") << "abc" << "\"abc\"";
    // Five characters have three starting places, 0, 1 and 2, and all three trigrams must be
    // present.
    QTest::newRow("every trigram of a longer run") << "abcde" << "\"abc\" AND \"bcd\" AND \"cde\"";
    QTest::newRow("a repeated trigram once") << "aaaa" << "\"aaa\"";
    QTest::newRow("two letters are too short for a trigram") << "ab" << "";
    QTest::newRow("wildcards split the runs") << "a%bcd_efg" << "\"bcd\" AND \"efg\"";
    QTest::newRow("short runs between wildcards are left out") << "ab%cde%gh" << "\"cde\"";
    QTest::newRow("only wildcards") << "%_%" << "";
    // The query is three characters: a quote, O and R. Inside the quoted term the quote is written
    // twice, so the term reads as text.
    QTest::newRow("quotes doubled, operators stay text") << "\"OR" << "\"\"\"OR\"";
    // Each emoji takes two UTF-16 units. Counting units would see six characters here and cut
    // trigrams through the middle of an emoji.
    QTest::newRow("emoji count as one character each") << "😀🚀😀" << "\"😀🚀😀\"";
    QTest::newRow("two emoji are two characters") << "😀🚀" << "";
    QTest::newRow("Arabic") << "مكتب" << "\"مكت\" AND \"كتب\"";
    // 26 letters have 24 trigrams, starting at 0 to 23. The twelve expected start at 0, 2, 4 and
    // so on to 20, then 23, so they span the whole query.
    QTest::newRow("a long query keeps twelve trigrams, first and last among them")
        << "abcdefghijklmnopqrstuvwxyz"
        << "\"abc\" AND \"cde\" AND \"efg\" AND \"ghi\" AND \"ijk\" AND \"klm\" AND \"mno\" AND \"opq\" AND "
           "\"qrs\" AND \"stu\" AND \"uvw\" AND \"xyz\"";
    // The length 5 is passed because a plain C string would end at the NUL and leave just ab.
    QTest::newRow("a NUL goes to the scan") << QString::fromUtf8("ab\0cd", 5) << "";
}

void TstSearchIndex::narrowingExpression()
{
    QFETCH(QString, query);
    QFETCH(QString, expected);
    // No expression is turned into an empty string here, which is how the rows write "the scan
    // must answer".
    QCOMPARE(SearchIndex::narrowingExpression(query).value_or(QString()), expected);
}

void TstSearchIndex::indexedSearchEqualsPlainLike_data()
{
    // The seed fixes the random sequence, so a failing row can be run again on the same data.
    QTest::addColumn<quint64>("seed");
    QTest::newRow("library 1") << quint64(1);
    QTest::newRow("library 2") << quint64(2);
    QTest::newRow("library 3") << quint64(3);
}

void TstSearchIndex::indexedSearchEqualsPlainLike()
{
    QFETCH(quint64, seed);
    TempLibrary lib;
    Generator gen(seed);
    QList<Link> links;
    // 2500 links is more than the 2000 candidates allowed in takesIndex, so a very common fragment
    // can go to the scan too.
    for (int i = 0; i < 2500; ++i)
        links << gen.link(i);
    addLinks(*lib.db, links);
    QVERIFY(prepareIndex(*lib.db));

    int indexed = 0;
    int nonEmpty = 0;
    constexpr int kQueries = 400;
    for (int i = 0; i < kQueries; ++i) {
        const QString q = gen.query(links);
        const QStringList expected = plainLike(lib.path(), q);
        // Comparing the lists checks the order as well as the rows.
        QCOMPARE(search(*lib.db, q), expected);
        indexed += takesIndex(*lib.db, q) ? 1 : 0;
        nonEmpty += expected.isEmpty() ? 0 : 1;
    }
    // The comparison means something only if most queries went through the
    // index and found rows.
    QVERIFY2(indexed > kQueries / 2, qPrintable(QString::number(indexed)));
    QVERIFY2(nonEmpty > kQueries / 2, qPrintable(QString::number(nonEmpty)));
}

void TstSearchIndex::letterVariantsAreASupersetOfPlain_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("library 4") << quint64(4);
    QTest::newRow("library 5") << quint64(5);
}

void TstSearchIndex::letterVariantsAreASupersetOfPlain()
{
    QFETCH(quint64, seed);
    TempLibrary lib;
    Generator gen(seed);
    QList<Link> links;
    for (int i = 0; i < 2000; ++i)
        links << gen.link(i);
    addLinks(*lib.db, links);
    QVERIFY(prepareIndex(*lib.db));

    int indexed = 0;
    int wider = 0;
    constexpr int kQueries = 300;
    for (int i = 0; i < kQueries; ++i) {
        QString q = gen.query(links);
        // Queries in folded form too, the way a user types without accents.
        if (gen.chance(40))
            q = foldLetters(q);
        const QStringList plain = search(*lib.db, q);
        const QStringList folded = search(*lib.db, q, true);
        QCOMPARE(plain, plainLike(lib.path(), q));
        QCOMPARE(folded, foldedLike(lib.path(), q));
        for (const QString &id : plain)
            QVERIFY2(folded.contains(id), qPrintable(q + u' ' + id));
        indexed += takesIndex(*lib.db, q) ? 1 : 0;
        wider += folded.size() > plain.size() ? 1 : 0;
    }
    QVERIFY2(indexed > kQueries / 2, qPrintable(QString::number(indexed)));
    // The folded search must have found more than the plain one often.
    QVERIFY2(wider > kQueries / 10, qPrintable(QString::number(wider)));
}

void TstSearchIndex::letterVariantsFindTheFoldedForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("plainFinds");

    QTest::newRow("hamza forms") << "كتاب أحمد" << "احمد" << false;
    QTest::newRow("alef maqsura") << "مستشفى المدينة" << "مستشفي" << false;
    QTest::newRow("taa marbuta") << "المكتبة العامة" << "مكتبه" << false;
    QTest::newRow("tatweel in the text") << "مـكـتـبـة" << "مكتبة" << false;
    QTest::newRow("harakat in the query") << "مكتبة" << "مَكْتَبَة" << false;
    QTest::newRow("accents") << "Café de l'École" << "ecole" << false;
    QTest::newRow("non-ASCII case") << "ÜBER ALLES" << "über" << false;
    QTest::newRow("sharp s as ss") << "Straße" << "strasse" << false;
    QTest::newRow("ss as sharp s") << "Strasse" << "straße" << false;
    QTest::newRow("wildcard across a removed tatweel") << "مـكتب" << "م_كتب" << true;
    QTest::newRow("ASCII case, found both ways") << "Garden Tools" << "GARDEN" << true;
}

void TstSearchIndex::letterVariantsFindTheFoldedForms()
{
    QFETCH(QString, text);
    QFETCH(QString, query);
    QFETCH(bool, plainFinds);
    TempLibrary lib;
    Link target = Fixtures::link(QStringLiteral("target"), QStringLiteral("c"), text,
                                 QStringLiteral("https://example.org/a"));
    Link other = Fixtures::link(QStringLiteral("other"), QStringLiteral("c"), QStringLiteral("Unrelated words"),
                                QStringLiteral("https://example.org/b"));
    addLinks(*lib.db, {target, other});
    QVERIFY(prepareIndex(*lib.db));
    QCOMPARE(search(*lib.db, query, true), QStringList{QStringLiteral("target")});
    QCOMPARE(search(*lib.db, query), plainFinds ? QStringList{QStringLiteral("target")} : QStringList{});
}

void TstSearchIndex::indexOfAnOlderFormatIsRebuilt()
{
    // An index of real rather than folded text would miss folded matches.
    TempLibrary lib;
    addLinks(*lib.db, {Fixtures::link(QStringLiteral("x"), QStringLiteral("c"), QStringLiteral("Ñandú Café"),
                                      QStringLiteral("https://example.org/x"))});
    QVERIFY(prepareIndex(*lib.db));
    lib.db.reset();
    {
        sqlite3 *h = nullptr;
        QCOMPARE(sqlite3_open(SearchIndex::pathFor(lib.path()).toUtf8().constData(), &h), SQLITE_OK);
        const auto guard = qScopeGuard([h] { sqlite3_close(h); });
        QCOMPARE(sqlite3_exec(h,
                              "INSERT INTO link_terms (link_terms) VALUES ('delete-all'); "
                              "INSERT INTO link_terms (rowid, title, url, description) "
                              "SELECT 1, 'Ñandú Café', 'https://example.org/x', NULL; "
                              "UPDATE index_state SET format = 3",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
    }
    lib.db = std::make_unique<AppDatabase>([path = lib.path()] { return path; });
    QCOMPARE(search(*lib.db, QStringLiteral("nandu cafe"), true), QStringList{QStringLiteral("x")});
    QVERIFY(takesIndex(*lib.db, QStringLiteral("nandu cafe")));
}

void TstSearchIndex::everyKindOfWriteKeepsItInStep()
{
    TempLibrary lib;
    Generator gen(11);
    QList<Link> links;
    for (int i = 0; i < 300; ++i)
        links << gen.link(i);
    addLinks(*lib.db, links);
    QVERIFY(prepareIndex(*lib.db));

    // Upsert of an existing row (a title, address and description edit).
    addLinks(*lib.db, {links[0].withTitle(QStringLiteral("Zebra crossing")).withUrl(QStringLiteral("https://zebra.example/"))
                           .withDescription(QStringLiteral("stripes"))});
    // A plain update of the text, a move to the Trash and back, a delete.
    await(lib.db->write(tables(DbTable::Links), [&](SqliteConnection &c) {
        c.exec("UPDATE links SET title = 'Quokka selfie' WHERE id = 'id-000001'");
        c.exec("UPDATE links SET deleted_at = '2024-07-01T00:00:00.000Z' WHERE id = 'id-000002'");
        c.exec("UPDATE links SET deleted_at = NULL, title = 'Back from the trash' WHERE id = 'id-000002'");
        c.exec("DELETE FROM links WHERE id = 'id-000003'");
        // A REPLACE deletes the old row and adds a new one with a new row id.
        c.exec("INSERT OR REPLACE INTO links (id, category_id, title, url, created_at, updated_at) "
               "VALUES ('id-000004', 'c1', 'Replaced wombat', 'https://wombat.example/', "
               "'2024-05-01T00:00:00.000Z', '2030-01-01T00:00:00.000Z')");
    }));
    QVERIFY(indexReady(*lib.db));
    for (const QString &q : {QStringLiteral("zebra"), QStringLiteral("stripes"), QStringLiteral("quokka"),
                             QStringLiteral("trash"), QStringLiteral("wombat"), links[3].title,
                             links[0].title, links[1].title, links[4].title, QStringLiteral("garden")}) {
        QCOMPARE(search(*lib.db, q), plainLike(lib.path(), q));
    }
    QCOMPARE(search(*lib.db, QStringLiteral("wombat")).size(), 1);
    // What the index keeps about the library agrees with it: a connection
    // that opens it afresh finds it in step and does not build it again.
    lib.db->close();
    AppDatabase reopened([path = lib.path()] { return path; });
    QVERIFY(readyWithoutBuild(reopened));
    QCOMPARE(await(reopened.read([](SqliteConnection &c) { return c.searchIndex()->rowCount(); })),
             lib.rawScalar("SELECT count(*) FROM links").toLongLong());
}

void TstSearchIndex::secondConnectionKeepsItInStep()
{
    TempLibrary lib;
    addLinks(*lib.db, {Fixtures::link("a", "c1", "Alpaca wool")});
    QVERIFY(prepareIndex(*lib.db));

    // A second process (quillbox-cli) opens the same library and writes:
    // it feeds the index, and both find it in step without building it.
    {
        AppDatabase other([path = lib.path()] { return path; });
        addLinks(other, {Fixtures::link("b", "c1", "Alpaca farm")});
        QVERIFY(readyWithoutBuild(other));
    }
    QCOMPARE(search(*lib.db, QStringLiteral("alpaca")), (QStringList{"b", "a"}));
    QVERIFY(readyWithoutBuild(*lib.db));

    // A change behind everyone's back stays found, even after a second
    // process that had not checked the index yet fed its own write to it.
    lib.rawExec("UPDATE links SET title = 'Alpaca yarn' WHERE id = 'a'");
    {
        AppDatabase unchecked([path = lib.path()] { return path; });
        QVERIFY(!indexReady(unchecked));
        addLinks(unchecked, {Fixtures::link("c", "c1", "Alpaca show")});
    }
    QVERIFY(!indexReady(*lib.db));
    QCOMPARE(search(*lib.db, QStringLiteral("alpaca")), (QStringList{"b", "c", "a"}));
    QVERIFY(indexReady(*lib.db));
    QCOMPARE(search(*lib.db, QStringLiteral("yarn")), (QStringList{"a"}));
}

void TstSearchIndex::outOfStepIndexIsRebuilt_data()
{
    QTest::addColumn<QString>("change"); // done between two openings of the library

    QTest::newRow("index file deleted") << "delete";
    QTest::newRow("index file overwritten with junk") << "junk";
    QTest::newRow("index file cut short") << "truncate";
    QTest::newRow("link added behind its back") << "insert";
    QTest::newRow("title changed behind its back") << "update";
    QTest::newRow("link deleted behind its back") << "remove";
}

void TstSearchIndex::outOfStepIndexIsRebuilt()
{
    QFETCH(QString, change);
    auto lib = std::make_unique<TempLibrary>();
    Generator gen(5);
    QList<Link> links;
    for (int i = 0; i < 200; ++i)
        links << gen.link(i).withTitle(QStringLiteral("Heron %1").arg(i));
    addLinks(*lib->db, links);
    QVERIFY(prepareIndex(*lib->db));
    // Closed first, so that the change really falls between two openings and no open connection
    // can see it happen.
    lib->db->close();

    const QString index = indexPath(*lib);
    QVERIFY(QFile::exists(index));
    if (change == "delete") {
        QVERIFY(QFile::remove(index));
    } else if (change == "junk" || change == "truncate") {
        QFile f(index);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Junk replaces the first 8192 bytes, including the header that marks a SQLite file, while
        // the other case leaves the header and loses the later two thirds.
        if (change == "junk")
            f.write(QByteArray(8192, 'x'));
        else
            f.resize(f.size() / 3);
    } else if (change == "insert") {
        // Both the count, from 200 to 201, and the newest stamp change.
        lib->rawExec("INSERT INTO links (id, category_id, title, url, created_at, updated_at) VALUES "
                     "('new', 'c1', 'Heron nest', 'https://nest.example/', '2024-05-01T00:00:00.000Z', "
                     "'2029-01-01T00:00:00.000Z')");
    } else if (change == "update") {
        // The count stays at 200, so the newer stamp is what gives the change away.
        lib->rawExec("UPDATE links SET title = 'Egret 7', updated_at = '2029-01-01T00:00:00.000Z' "
                     "WHERE title = 'Heron 7'");
    } else if (change == "remove") {
        // No stamp is written here. The count falling from 200 to 199 is the sign.
        lib->rawExec("DELETE FROM links WHERE title = 'Heron 8'");
    }

    lib->db = std::make_unique<AppDatabase>([path = lib->path()] { return path; });
    // Must come before the searches below, which bring the index back.
    QVERIFY(!indexReady(*lib->db));
    // Heron 8 still matches Heron 80 to 89 after the link itself is gone, so that query tests more
    // than an empty answer.
    for (const QString &q : {QStringLiteral("heron"), QStringLiteral("egret"), QStringLiteral("nest"),
                             QStringLiteral("Heron 8"), QStringLiteral("Heron 7")})
        QCOMPARE(search(*lib->db, q), plainLike(lib->path(), q));
    QVERIFY(indexReady(*lib->db));
    // And writes go on being indexed.
    addLinks(*lib->db, {Fixtures::link("late", "c1", "Heron late")});
    // The query runs across the blank, so trigrams that contain a blank must be indexed for the
    // new link too.
    QCOMPARE(search(*lib->db, QStringLiteral("on lat")), (QStringList{"late"}));
}

void TstSearchIndex::changeByAnotherProgramIsNoticed_data()
{
    // Written with the sqlite3 C API on a connection of its own, as another
    // program would; none of them moves the newest updated_at, the link
    // count or the highest row id all together.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("whileOpen"); // or between two openings

    const QList<QPair<const char *, QString>> changes = {
        {"title changed, updated_at untouched", "UPDATE links SET title = 'Egret 7' WHERE title = 'Heron 7'"},
        {"description changed, updated_at untouched",
         "UPDATE links SET description = 'egret colony' WHERE title = 'Heron 9'"},
        {"address changed, updated_at untouched",
         "UPDATE links SET url = 'https://egret.example/' WHERE title = 'Heron 11'"},
        {"row deleted", "DELETE FROM links WHERE title = 'Heron 8'"},
        {"row inserted with an old updated_at",
         "INSERT INTO links (id, category_id, title, url, created_at, updated_at) VALUES "
         "('new', 'c1', 'Egret nest', 'https://nest.example/', '2020-01-01T00:00:00.000Z', "
         "'2020-01-01T00:00:00.000Z')"},
        {"row inserted with a negative row id",
         "INSERT INTO links (rowid, id, category_id, title, url, created_at, updated_at) VALUES "
         "(-7, 'below', 'c1', 'Egret below', 'https://below.example/', '2020-01-01T00:00:00.000Z', "
         "'2020-01-01T00:00:00.000Z')"},
        {"row deleted and another put in its row id",
         "DELETE FROM links WHERE title = 'Heron 12'; "
         "INSERT INTO links (rowid, id, category_id, title, url, created_at, updated_at) "
         "SELECT min(rowid) + 12, 'other', 'c1', 'Egret twelve', 'https://twelve.example/', "
         "'2020-01-01T00:00:00.000Z', '2020-01-01T00:00:00.000Z' FROM links"},
    };
    for (const auto &[name, sql] : changes) {
        QTest::newRow(qPrintable(QStringLiteral("%1, app open").arg(QLatin1String(name)))) << sql << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, app closed").arg(QLatin1String(name)))) << sql << false;
    }
}

void TstSearchIndex::changeByAnotherProgramIsNoticed()
{
    QFETCH(QString, change);
    QFETCH(bool, whileOpen);
    auto lib = std::make_unique<TempLibrary>();
    QList<Link> links;
    for (int i = 0; i < 200; ++i) {
        links << Fixtures::link(QStringLiteral("id-%1").arg(i), "c1", QStringLiteral("Heron %1").arg(i),
                                QStringLiteral("https://heron%1.example/").arg(i))
                     .withDescription(QStringLiteral("wading bird %1").arg(i));
    }
    addLinks(*lib->db, links);
    QVERIFY(prepareIndex(*lib->db));
    const QStringList queries = {QStringLiteral("egret"), QStringLiteral("heron 8"), QStringLiteral("heron 7"),
                                 QStringLiteral("heron 12"), QStringLiteral("heron1"), QStringLiteral("twelve")};
    for (const QString &q : queries) // the index answers these before the change
        QVERIFY(takesIndex(*lib->db, q) || SearchIndex::narrowingExpression(q.trimmed()) == std::nullopt);
    if (!whileOpen)
        lib->db->close();

    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open_v2(lib->path().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char *error = nullptr;
    const int rc = sqlite3_exec(other, change.toUtf8().constData(), nullptr, nullptr, &error);
    const QString message = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(other);
    QVERIFY2(rc == SQLITE_OK, qPrintable(message));

    if (!whileOpen)
        lib->db = std::make_unique<AppDatabase>([path = lib->path()] { return path; });
    for (const QString &q : queries)
        QCOMPARE(search(*lib->db, q), plainLike(lib->path(), q));
    // Built again, and in use.
    QVERIFY(indexReady(*lib->db));
    QVERIFY(takesIndex(*lib->db, QStringLiteral("egret")));
}

void TstSearchIndex::searchDuringTheCheckScans()
{
    TempLibrary lib;
    QList<Link> links;
    for (int i = 0; i < 300; ++i)
        links << Fixtures::link(QStringLiteral("id-%1").arg(i), "c1", QStringLiteral("Avocet %1").arg(i));
    addLinks(*lib.db, links);
    // Row ids far apart, so that the check takes several ranges; moved
    // through the app, so the index follows.
    await(lib.db->write(tables(DbTable::Links), [](SqliteConnection &c) {
        c.exec("UPDATE links SET rowid = rowid * 1000 + 5000000");
    }));
    QVERIFY(prepareIndex(*lib.db));
    QCOMPARE(search(*lib.db, QStringLiteral("avocet 299")), QStringList{"id-299"});
    QVERIFY(takesIndex(*lib.db, QStringLiteral("avocet 299")));

    // Another program renames the link with the highest row id, which the
    // check reaches last.
    lib.rawExec("UPDATE links SET title = 'Stilt' WHERE id = 'id-299'");
    QVERIFY(!indexReady(*lib.db));
    QVERIFY(!checkStep(*lib.db));
    QVERIFY(!checkStep(*lib.db));
    // Part way: a search gets the scan's answer, and a write goes on.
    QCOMPARE(search(*lib.db, QStringLiteral("stilt")), QStringList{"id-299"});
    QCOMPARE(search(*lib.db, QStringLiteral("avocet 299")), QStringList{});
    addLinks(*lib.db, {Fixtures::link("late", "c1", "Stilt late")});
    QCOMPARE(search(*lib.db, QStringLiteral("stilt")), (QStringList{"id-299", "late"}));
    QVERIFY(!indexReady(*lib.db));
    int steps = 2;
    while (!checkStep(*lib.db))
        QVERIFY(++steps < 100);
    QVERIFY(steps >= 4);
    // The check found the rename: the next search builds the index again.
    QVERIFY(!indexReady(*lib.db));
    QCOMPARE(search(*lib.db, QStringLiteral("stilt")), (QStringList{"id-299", "late"}));
    QVERIFY(indexReady(*lib.db));
    QVERIFY(takesIndex(*lib.db, QStringLiteral("stilt")));
}

void TstSearchIndex::damagedIndexNeverCostsAWrite()
{
    TempLibrary lib;
    QList<Link> links;
    Generator gen(9);
    // The deletion mark is cleared so that every Ibis link is live and can turn up in the
    // searches.
    for (int i = 0; i < 400; ++i)
        links << gen.link(i).withTitle(QStringLiteral("Ibis %1").arg(i)).withDeletedAt(std::nullopt);
    addLinks(*lib.db, links);
    QVERIFY(prepareIndex(*lib.db));

    // Damage the pages behind the open connection's back.
    {
        QFile f(indexPath(lib));
        QVERIFY(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        // More than 8192 bytes means that at least 4096 are left to overwrite after the part that
        // is kept.
        QVERIFY(size > 8192);
        // The first 4096 bytes stay, so the file still begins like a SQLite database and the
        // damage shows when later pages are read.
        f.seek(4096);
        f.write(QByteArray(size - 4096, '\xff'));
    }
    // Edits, deletes and adds still reach the library.
    addLinks(*lib.db, {links[1].withTitle(QStringLiteral("Stork 1")), Fixtures::link("new", "c1", "Stork new")});
    await(lib.db->write(tables(DbTable::Links), [](SqliteConnection &c) {
        c.exec("DELETE FROM links WHERE title = 'Ibis 2'");
    }));
    // The two are the renamed link 1 and the new link. Reading the library directly shows that the
    // writes arrived, whatever state the index is in.
    QCOMPARE(lib.rawScalar("SELECT count(*) FROM links WHERE title LIKE 'Stork%'"), QString("2"));
    QCOMPARE(lib.rawScalar("SELECT count(*) FROM links WHERE title = 'Ibis 2'"), QString("0"));
    // Searches give the library's rows, and the index comes back.
    QCOMPARE(search(*lib.db, QStringLiteral("stork")), plainLike(lib.path(), QStringLiteral("stork")));
    // Ibis 20 to 29 and 200 to 299 still match, while the deleted Ibis 2 must not.
    QCOMPARE(search(*lib.db, QStringLiteral("ibis 2")), plainLike(lib.path(), QStringLiteral("ibis 2")));
    QVERIFY(indexReady(*lib.db));
    // Being ready is not enough: this shows that a real query would be answered from the rebuilt
    // index.
    QVERIFY(takesIndex(*lib.db, QStringLiteral("stork")));
}

void TstSearchIndex::busyIndexAtOpenIsLeftAlone()
{
    auto lib = std::make_unique<TempLibrary>();
    addLinks(*lib->db, {Fixtures::link("a", "c1", "Curlew")});
    QVERIFY(prepareIndex(*lib->db));
    lib->db->close();

    // Another process holds the index file locked past the busy wait.
    sqlite3 *holder = nullptr;
    QCOMPARE(sqlite3_open(indexPath(*lib).toUtf8().constData(), &holder), SQLITE_OK);
    // A failing check returns from the test early, and the guard then closes the handle and so
    // drops the lock.
    auto closeHolder = qScopeGuard([&holder] { sqlite3_close(holder); holder = nullptr; });
    QCOMPARE(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    lib->db = std::make_unique<AppDatabase>([path = lib->path()] { return path; });
    // The library opens without the index: writes and searches work.
    addLinks(*lib->db, {Fixtures::link("b", "c1", "Curlew call")});
    QCOMPARE(search(*lib->db, QStringLiteral("curlew")), (QStringList{"a", "b"}));
    // Even after a search the index stays unavailable, as this connection was opened while the
    // file was locked.
    QVERIFY(!indexReady(*lib->db));
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    // The guard is dismissed before the handle is closed by hand, or it would be closed twice.
    closeHolder.dismiss();
    sqlite3_close(holder);
    // The file was not thrown away, and the next opening sees the write it
    // missed and builds it again.
    QVERIFY(QFile::exists(indexPath(*lib)));
    lib->db = std::make_unique<AppDatabase>([path = lib->path()] { return path; });
    // The index was built with one link and the library now has two.
    QVERIFY(!indexReady(*lib->db));
    QCOMPARE(search(*lib->db, QStringLiteral("curlew")), (QStringList{"a", "b"}));
    QVERIFY(indexReady(*lib->db));
}

void TstSearchIndex::libraryFileKeepsItsSchema()
{
    TempLibrary lib;
    addLinks(*lib.db, {Fixtures::link("a", "c1", "Kestrel")});
    QVERIFY(prepareIndex(*lib.db));
    QCOMPARE(search(*lib.db, QStringLiteral("kestrel")), QStringList{"a"});
    // Anything the index left in the library, such as a table or trigger, would add a name here.
    // The sqlite_autoindex names are made by SQLite itself for key and unique constraints.
    QCOMPARE(lib.rawScalar("SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master ORDER BY name)"),
             QString("categories,idx_categories_deleted,idx_categories_parent,idx_categories_pinned,"
                     "idx_links_category,idx_links_deleted,idx_links_favorite,links,settings_entries,"
                     "sqlite_autoindex_categories_1,sqlite_autoindex_links_1,sqlite_autoindex_settings_entries_1,"
                     "sqlite_autoindex_view_preferences_1,view_preferences"));
    // The index can go at any time; the library does not notice.
    lib.db->close();
    QVERIFY(QFile::remove(indexPath(lib)));
    // The library opens and searches with its index file gone.
    AppDatabase reopened([path = lib.path()] { return path; });
    QCOMPARE(search(reopened, QStringLiteral("kestrel")), QStringList{"a"});
}

void TstSearchIndex::buildReportsProgress()
{
    TempLibrary lib;
    QList<Link> links;
    for (int i = 0; i < 10000; ++i)
        links << Fixtures::link(QStringLiteral("l%1").arg(i), "c1", QStringLiteral("Plover %1").arg(i));
    addLinks(*lib.db, links);
    const auto reports = await(lib.db->read([](SqliteConnection &c) {
        QList<QPair<qint64, qint64>> seen;
        // The callback holds a reference to the local list, so it is cleared again below before
        // the list goes out of scope.
        c.searchIndex()->setProgress([&seen](qint64 done, qint64 total) { seen.append({done, total}); });
        c.searchIndex()->prepare(c);
        c.searchIndex()->setProgress({});
        return seen;
    }));
    // At least one report must come between the opening 0 of 10000 and the closing 10000 of 10000.
    QVERIFY(reports.size() >= 3);
    QCOMPARE(reports.first(), (QPair<qint64, qint64>(0, 10000)));
    QCOMPARE(reports.last(), (QPair<qint64, qint64>(10000, 10000)));
    // Equal neighbours are allowed, but progress must not go backwards.
    for (qsizetype i = 1; i < reports.size(); ++i)
        QVERIFY(reports[i].first >= reports[i - 1].first);
}

// A search whose terms are in most links scans, so a connection that has not
// checked the index yet answers it without reading the whole library for the
// check first; a selective one still checks (and then takes the index). Even
// an index another program left out of step only ever sends a search to the
// scan this way.
void TstSearchIndex::commonQueryScansWithoutTheCheck()
{
    TempLibrary lib;
    QList<Link> links;
    for (int i = 0; i < 3000; ++i)
        links << Fixtures::link(QStringLiteral("l%1").arg(i), "c1", QStringLiteral("Curlew %1").arg(i));
    addLinks(*lib.db, links);
    QVERIFY(prepareIndex(*lib.db));
    // Another program adds a link that the stored index does not hold.
    lib.rawExec("INSERT INTO links (id, category_id, title, url, created_at, updated_at) VALUES "
                "('x', 'c1', 'Curlew outside', 'https://outside.example/', '2024-01-01T00:00:00.000Z', "
                "'2024-01-01T00:00:00.000Z')");

    AppDatabase reopened([path = lib.path()] { return path; });
    const QStringList common = search(reopened, QStringLiteral("curlew"));
    QCOMPARE(common, plainLike(lib.path(), QStringLiteral("curlew")));
    QVERIFY(common.contains(QStringLiteral("x")));
    QVERIFY(!indexReady(reopened));
    QCOMPARE(search(reopened, QStringLiteral("curlew 2999")), QStringList{"l2999"});
    // The selective search checked, found the outside link and built again.
    QVERIFY(indexReady(reopened));
    QCOMPARE(search(reopened, QStringLiteral("outside")), QStringList{"x"});
    QVERIFY(takesIndex(reopened, QStringLiteral("outside")));
}

QTEST_GUILESS_MAIN(TstSearchIndex)
#include "tst_search_index.moc"

// An observed link list refreshed after a write keeps the links whose rows did
// not change (shared, not read again) and must still equal a fresh read in
// every column: these cases change one column kind each, or the order, or
// the membership, and compare the refreshed list with the same query run cold.
#include "features/links/data/link_repository_sqlite.h"
#include "features/links/data/link_rows.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QtTest>

using TestAsync::await;

// QTest keeps data columns by meta-type, so the optional behind the stored column is declared
// here. The macro specialises a Qt template and has to stay at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

const QString kCategory = QStringLiteral("cat");

Instant at(int day, int micro = 0) { return Instant::fromUtc(2024, 5, day, 12, 0, 0, micro); }

// Five active links in kCategory and one elsewhere; the refresh test counts on exactly five. The
// nullable columns are spread over the rows (a holds the texts, b the time and count), so a case
// can set a column that was NULL or clear one that was not.
QList<Link> library()
{
    Link a = Fixtures::link("a", kCategory, "Alpha", "https://alpha.example/");
    a.description = QStringLiteral("First");
    a.websiteName = QStringLiteral("Alpha");
    a.faviconUrl = QStringLiteral("https://alpha.example/favicon.ico");
    a.faviconPath = QStringLiteral("/tmp/favicons/alpha.png");
    Link b = Fixtures::link("b", kCategory, "Bravo");
    b.lastOpenedAt = at(3);
    b.openCount = 4;
    Link c = Fixtures::link("c", kCategory, QStringLiteral("Café"));
    c.isFavorite = true;
    Link d = Fixtures::link("d", kCategory, QStringLiteral("قراءات"));
    d.description = QStringLiteral("مقالات طويلة");
    Link e = Fixtures::link("e", kCategory, QStringLiteral("Zulu 😀"));
    Link other = Fixtures::link("x", "elsewhere", "Other category");
    return {a, b, c, d, e, other};
}

// Returns a copy, which still shares its string data with the list entry; the address checks in
// refreshEqualsFreshRead depend on that. An unknown id gives a default Link, which callers
// recognise by its empty id.
Link byId(const QList<Link> &links, const QString &id)
{
    for (const Link &l : links)
        if (l.id == id)
            return l;
    return {};
}

} // namespace

// QTest pairs each test slot with the slot of the same name plus _data and runs it once for each
// row, so the names must stay in step.
class TstLinkListRefresh : public QObject {
    Q_OBJECT
private slots:
    void textEquals_data();
    void textEquals();
    void refreshEqualsFreshRead_data();
    void refreshEqualsFreshRead();
};

void TstLinkListRefresh::textEquals_data()
{
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same ASCII") << std::optional<QString>("abc") << "abc" << true;
    QTest::newRow("last character differs") << std::optional<QString>("abc") << "abd" << false;
    QTest::newRow("stored is longer") << std::optional<QString>("abc") << "ab" << false;
    QTest::newRow("stored is shorter") << std::optional<QString>("ab") << "abc" << false;
    QTest::newRow("empty") << std::optional<QString>("") << "" << true;
    QTest::newRow("same Arabic") << std::optional<QString>("قراءات") << "قراءات" << true;
    // Six letters on both sides, so the lengths agree in UTF-16 and in UTF-8 and the last letter
    // alone decides.
    QTest::newRow("same length, other Arabic") << std::optional<QString>("قراءات") << "قراءان" << false;
    QTest::newRow("accent after ASCII") << std::optional<QString>("abcé") << "abcé" << true;
    QTest::newRow("other accent after ASCII") << std::optional<QString>("abcé") << "abcè" << false;
    // The UTF-8 bytes of "é" read as two Latin-1 characters must not match.
    QTest::newRow("bytes as Latin-1") << std::optional<QString>("é") << QString::fromLatin1("\xC3\xA9") << false;
    // The stored form is one character, the value is a plain e followed by a combining accent.
    // They look alike but are compared without Unicode normalisation.
    QTest::newRow("composed vs decomposed") << std::optional<QString>("é") << QString::fromUtf8("e\xCC\x81") << false;
    QTest::newRow("emoji") << std::optional<QString>("a😀") << "a😀" << true;
    // A default QString is null while one made from "" is empty but not null. This row and the
    // next hold textEquals to that difference, which QString's own == ignores.
    QTest::newRow("NULL vs null string") << std::optional<QString>() << QString() << true;
    QTest::newRow("NULL vs empty text") << std::optional<QString>() << "" << false;
}

void TstLinkListRefresh::textEquals()
{
    QFETCH(std::optional<QString>, stored);
    QFETCH(QString, value);
    QFETCH(bool, equal);
    TempLibrary lib;
    auto job = [stored, value](SqliteConnection &c) {
        // The statement hands the bound parameter back as column 0, so the comparison runs on a
        // real SQLite value without a table.
        auto &st = c.prepare("SELECT ?1");
        if (stored)
            st.bind(1, *stored);
        else
            st.bindNull(1);
        if (!st.step())
            throw std::runtime_error("no row");
        const bool same = st.textEquals(0, value);
        // For the NULL rows the optional argument is nullopt whatever value holds, which is why
        // the check at the end expects true there even where equal is false.
        const bool optSame = st.optTextEquals(0, stored ? std::optional<QString>(value) : std::nullopt);
        // Both results are taken before this step, because the column is readable only while the
        // statement stands on its row. Stepping past that row ends the SELECT.
        st.step();
        return std::pair(same, optSame);
    };
    const auto [same, optSame] = await(lib.db->read(std::move(job)));
    QCOMPARE(same, equal);
    // The optional form: NULL matches only none; text matches as above.
    QCOMPARE(optSame, stored ? equal : true);
}

void TstLinkListRefresh::refreshEqualsFreshRead_data()
{
    QTest::addColumn<QString>("change");
    // Ids that are in the refreshed list with a row that differs from before. A link that leaves
    // the list is not named, as the loop over the new list never meets it.
    QTest::addColumn<QStringList>("changedIds");
    QTest::newRow("retitled, moves to the end") << "retitle" << QStringList{"a"};
    QTest::newRow("description added") << "describe" << QStringList{"b"};
    QTest::newRow("description cleared") << "undescribe" << QStringList{"a"};
    QTest::newRow("favicon path cleared") << "nofavicon" << QStringList{"a"};
    QTest::newRow("opened: time and count") << "open" << QStringList{"c"};
    QTest::newRow("favourite toggled") << "favorite" << QStringList{"c"};
    QTest::newRow("updated one microsecond later") << "touch" << QStringList{"e"};
    QTest::newRow("Arabic title, same length") << "arabic" << QStringList{"d"};
    QTest::newRow("url only") << "url" << QStringList{"b"};
    QTest::newRow("new link in the middle") << "insert" << QStringList{"n"};
    QTest::newRow("trashed link leaves") << "trash" << QStringList{};
    QTest::newRow("moved to another category") << "move" << QStringList{};
    QTest::newRow("written unchanged") << "same" << QStringList{};
    QTest::newRow("other category written") << "other" << QStringList{};
}

void TstLinkListRefresh::refreshEqualsFreshRead()
{
    QFETCH(QString, change);
    QFETCH(QStringList, changedIds);
    TempLibrary lib;
    LinkRepositorySqlite links(*lib.db);
    const QList<Link> start = library();
    await(links.upsertAll(start));
    auto live = links.watchInCategory(kCategory);
    // The first value arrives asynchronously; reading it earlier would find nothing to compare
    // with.
    QVERIFY(TestAsync::waitUntil([&] { return live->hasValue(); }));
    // Holding the first delivery keeps its strings alive, so an equal address later means shared
    // text and not memory that was freed and used again.
    const QList<Link> before = *live->value();
    QCOMPARE(before.size(), 5);

    Link l;
    if (change == "retitle")
        l = byId(start, "a").withTitle("Zz last");
    else if (change == "describe")
        l = byId(start, "b").withDescription(QStringLiteral("Now described"));
    else if (change == "undescribe")
        l = byId(start, "a").withDescription(std::nullopt);
    else if (change == "nofavicon")
        l = byId(start, "a").withFaviconPath(std::nullopt);
    else if (change == "open")
        l = byId(start, "c").withLastOpenedAt(at(9)).withOpenCount(1);
    else if (change == "favorite")
        l = byId(start, "c").withIsFavorite(false);
    else if (change == "touch")
        l = byId(start, "e").withUpdatedAt(byId(start, "e").updatedAt.plusMicros(1));
    else if (change == "arabic")
        l = byId(start, "d").withTitle(QStringLiteral("قراءان"));
    else if (change == "url")
        l = byId(start, "b").withUrl("https://bravo.example/other");
    else if (change == "insert")
        l = Fixtures::link("n", kCategory, "Charlie");
    else if (change == "trash")
        l = byId(start, "b").withDeletedAt(at(10));
    else if (change == "move")
        l = byId(start, "c").withCategoryId("elsewhere");
    else if (change == "same")
        l = byId(start, "d");
    else if (change == "other")
        l = byId(start, "x").withTitle("Other renamed");
    // A row whose change matches no branch above leaves l at its default, and stops here instead
    // of writing an empty link.
    QVERIFY(!l.id.isEmpty());
    const quint64 deliveries = live->deliveries();
    await(links.upsert(l));
    // Exactly one delivery has happened by the time the write is awaited, also for the "same" and
    // "other" rows, where the list itself stays equal.
    QCOMPARE(live->deliveries(), deliveries + 1);

    auto fresh = [](SqliteConnection &c) { return LinkRepositorySqlite::watchInCategoryQuery(c, kCategory); };
    const QList<Link> expected = await(lib.db->read(std::move(fresh)));
    const QList<Link> after = *live->value();
    QCOMPARE(after, expected);

    // Every link whose row did not change is the link delivered before, its
    // text shared rather than read again.
    for (const Link &now : after) {
        const Link was = byId(before, now.id);
        if (changedIds.contains(now.id)) {
            // An inserted link has no earlier version, so byId gave an empty id; other changed
            // links must differ from what was delivered before.
            QVERIFY2(was.id.isEmpty() || now != was, qPrintable(now.id));
            continue;
        }
        QCOMPARE(now, was);
        // Equal text would also pass with a string read again from the database, so the address of
        // the character data is compared as well.
        QVERIFY2(now.title.constData() == was.title.constData(), qPrintable(now.id));
        QVERIFY2(now.id.constData() == was.id.constData(), qPrintable(now.id));
    }
}

QTEST_GUILESS_MAIN(TstLinkListRefresh)
#include "tst_link_list_refresh.moc"

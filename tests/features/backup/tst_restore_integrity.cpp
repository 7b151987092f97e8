// What a restored backup (the same path a sync pull takes) may put into a
// real library file: broken parent chains come back at the top level, links
// only with addresses that open in a browser or mail program, and the app
// lock stays as this computer has it.
#include "features/backup/application/backup_service.h"
#include "features/settings/data/settings_repository.h"
#include "features/settings/domain/settings_keys.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <nlohmann/json.hpp>

#include <QtTest>

namespace {

using Json = nlohmann::ordered_json;

// Builds one category of the backup document. The dates are the same for every entry, so rows
// differ only in id, parent and trash state; a trashed entry differs from a live one only by a
// non-null deletedAt.
Json categoryEntry(const QString &id, const std::optional<QString> &parent, bool trashed = false)
{
    // Both arms of each conditional are wrapped in Json because a string and nullptr share no
    // common type. A missing parent is written as an explicit null, not left out.
    return {{"id", id.toStdString()},
            {"parentId", parent ? Json(parent->toStdString()) : Json(nullptr)},
            {"name", ("Category " + id).toStdString()},
            {"createdAt", "2025-01-01T00:00:00.000Z"},
            {"updatedAt", "2025-01-01T00:00:00.000Z"},
            {"deletedAt", trashed ? Json("2025-01-02T00:00:00.000Z") : Json(nullptr)}};
}

// The category is fixed to "top", so a document that carries these links must also carry a
// category with that id.
Json linkEntry(const QString &id, const QString &url)
{
    return {{"id", id.toStdString()},
            {"categoryId", "top"},
            {"title", ("Link " + id).toStdString()},
            {"url", url.toStdString()},
            {"createdAt", "2025-01-01T00:00:00.000Z"},
            {"updatedAt", "2025-01-01T00:00:00.000Z"}};
}

// Takes ready JSON arrays and puts them under the top-level keys. Without a settings argument the
// document holds an empty settings object, not a missing key.
QByteArray document(const Json &categories, const Json &links, const Json &settings = Json::object())
{
    const Json doc = {{"schemaVersion", 3}, {"categories", categories}, {"links", links}, {"settings", settings}};
    return QByteArray::fromStdString(doc.dump());
}

// Goes through importBackup with the document as bytes, so decoding is exercised along with the
// write. It returns only after the import is awaited and the database drained, because the callers
// then query the file with raw SQL.
void restore(TempLibrary &lib, const QByteArray &doc)
{
    BackupService service(*lib.db);
    TestAsync::await(service.importBackup(doc));
    lib.db->drain();
}

// "id:parent" for every stored category, by id; "-" for no parent.
QString storedParents(const TempLibrary &lib)
{
    // The coalesce matters: in SQL, joining text with NULL gives NULL, and group_concat skips
    // NULLs, so a top-level category would vanish from the result instead of reading "top:-". The
    // inner ORDER BY makes the text comparable with a fixed string.
    return lib.rawScalar(QStringLiteral("SELECT group_concat(id || ':' || coalesce(parent_id, '-'), ' ') "
                                        "FROM (SELECT id, parent_id FROM categories ORDER BY id)"));
}

} // namespace

// Each test restores a generated document into a fresh TempLibrary and checks the stored rows by
// raw SQL.
class TestRestoreIntegrity : public QObject {
    Q_OBJECT

private slots:
    void brokenParentChainsComeBackAtTheTopLevel_data()
    {
        QTest::addColumn<QList<QStringList>>("categories"); // id, parent ("" none), "trashed"
        // In the form storedParents returns, sorted by id. Every category of the row appears in
        // it, so one that was dropped instead of moved fails the comparison too.
        QTest::addColumn<QString>("expected");
        using L = QList<QStringList>;
        // "ok" sits under "top" throughout and must stay there.
        QTest::newRow("2-cycle") << L{{"top", ""}, {"ok", "top"}, {"a", "b"}, {"b", "a"}}
                                 << "a:- b:- ok:top top:-";
        QTest::newRow("self-parent") << L{{"top", ""}, {"ok", "top"}, {"s", "s"}} << "ok:top s:- top:-";
        // What hangs below a cycle is unreachable from the top as well.
        QTest::newRow("3-cycle with a child") << L{{"top", ""}, {"ok", "top"}, {"a", "c"}, {"b", "a"}, {"c", "b"},
                                                   {"d", "a"}}
                                              << "a:- b:- c:- d:- ok:top top:-";
        QTest::newRow("parent missing") << L{{"top", ""}, {"ok", "top"}, {"o", "nowhere"}} << "o:- ok:top top:-";
        // A trashed category keeps its own parent; the live one below it
        // leaves it for the top level.
        QTest::newRow("parent trashed") << L{{"top", ""}, {"ok", "top"}, {"t", "top", "trashed"}, {"u", "t"}}
                                        << "ok:top t:top top:- u:-";
        // The counterpart to the broken rows: y, x, ok and top form an unbroken chain, so a repair
        // that flattened deep trees would fail here.
        QTest::newRow("deep chain kept") << L{{"top", ""}, {"ok", "top"}, {"x", "ok"}, {"y", "x"}}
                                         << "ok:top top:- x:ok y:x";
    }

    void brokenParentChainsComeBackAtTheTopLevel()
    {
        QFETCH(QList<QStringList>, categories);
        QFETCH(QString, expected);
        Json list = Json::array();
        // value(2) yields an empty string for entries with only two items, where c[2] would be out
        // of range; such entries are therefore live.
        for (const QStringList &c : categories)
            list.push_back(categoryEntry(c[0], c[1].isEmpty() ? std::nullopt : std::optional<QString>(c[1]),
                                    c.value(2) == u"trashed"));
        TempLibrary lib;
        restore(lib, document(list, Json::array()));
        QCOMPARE(storedParents(lib), expected);
    }

    void onlyAddressesThatOpenInABrowserOrMailProgramAreRestored_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("kept");
        QTest::newRow("https") << "https://example.com/a?b#c" << true;
        QTest::newRow("http") << "http://example.com" << true;
        QTest::newRow("upper-case HTTPS") << "HTTPS://example.com" << true;
        QTest::newRow("mailto") << "mailto:someone@example.com" << true;
        QTest::newRow("ftp") << "ftp://files.example.com/x" << true;
        QTest::newRow("no scheme, opens over https") << "example.com/page" << true;
        // "localhost:" has the form of a scheme, so a check that only looks at the text before the
        // colon would drop this address.
        QTest::newRow("host and port") << "localhost:8080/app" << true;
        QTest::newRow("empty opens nothing") << "" << true;
        QTest::newRow("javascript") << "javascript:alert(document.cookie)" << false;
        QTest::newRow("javascript, mixed case, blanks") << "  JaVaScRiPt:alert(1)" << false;
        // A host part is not enough to be kept: the scheme decides, here and in the file row with
        // a host below.
        QTest::newRow("javascript with a host") << "javascript://example.com/%0Aalert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("file with a host") << "file://server/share/x" << false;
        QTest::newRow("data") << "data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==" << false;
        QTest::newRow("vbscript") << "vbscript:msgbox(1)" << false;
        QTest::newRow("a program's own scheme") << "steam://run/1" << false;
    }

    void onlyAddressesThatOpenInABrowserOrMailProgramAreRestored()
    {
        QFETCH(QString, url);
        QFETCH(bool, kept);
        TempLibrary lib;
        // One bad link costs only itself: the links around it are restored.
        Json categories = Json::array();
        // Both neighbours and the probe are placed in this category by linkEntry.
        categories.push_back(categoryEntry("top", std::nullopt));
        Json links = Json::array();
        links.push_back(linkEntry("before", "https://before.example"));
        links.push_back(linkEntry("probe", url));
        links.push_back(linkEntry("after", "https://after.example"));
        restore(lib, document(categories, links));
        // Sorted by id, not by position in the document, hence "after" comes first.
        QCOMPARE(lib.rawScalar("SELECT group_concat(id, ' ') FROM (SELECT id FROM links ORDER BY id)"),
                 kept ? QStringLiteral("after before probe") : QStringLiteral("after before"));
        if (kept)
            QCOMPARE(lib.rawScalar("SELECT url FROM links WHERE id = 'probe'"), url);
    }

    void theAppLockStaysAsThisComputerHasIt_data()
    {
        QTest::addColumn<QStringList>("local");    // enabled, timeout ("" = no row)
        QTest::addColumn<QStringList>("document"); // the same, as the backup has them
        QTest::newRow("document turns the lock off") << QStringList{"true", "5m"} << QStringList{"false", "immediately"};
        QTest::newRow("document has no lock settings") << QStringList{"true", "15m"} << QStringList{"", ""};
        QTest::newRow("document turns the lock on") << QStringList{"false", "1m"} << QStringList{"true", "immediately"};
        // With no local rows the document's values must not create any: both counts are expected
        // to be 0.
        QTest::newRow("never set here") << QStringList{"", ""} << QStringList{"true", "5m"};
    }

    void theAppLockStaysAsThisComputerHasIt()
    {
        QFETCH(QStringList, local);
        QFETCH(QStringList, document);
        TempLibrary lib;
        SettingsRepositorySqlite store(*lib.db);
        // The order must match the pairs in the data rows: index 0 is enabled, index 1 the
        // timeout.
        const QStringList keys{SettingsKeys::appLockEnabled, SettingsKeys::appLockTimeout};
        Json settings = {{"theme_mode", "dark"}};
        for (int i = 0; i < 2; ++i) {
            // An empty item means the key is absent on that side, not present with an empty value.
            if (!local[i].isEmpty())
                TestAsync::await(store.set(keys[i], local[i]));
            if (!document[i].isEmpty())
                settings[keys[i].toStdString()] = document[i].toStdString();
        }
        // Set here but absent from the document, so the last comparison, which expects theme_mode
        // alone, also proves that the restore replaces the other settings and does not merge them.
        TestAsync::await(store.set(SettingsKeys::language, QStringLiteral("ar")));
        // The leading :: is needed because the fetched list named document hides the helper
        // function.
        restore(lib, ::document(Json::array(), Json::array(), settings));
        for (int i = 0; i < 2; ++i) {
            // Counting first tells a missing row from a wrong value, and catches a second row for
            // the same key.
            const QString count = lib.rawScalar(
                QStringLiteral("SELECT COUNT(*) FROM settings_entries WHERE key = '%1'").arg(keys[i]));
            if (local[i].isEmpty()) {
                QCOMPARE(count, QStringLiteral("0"));
            } else {
                QCOMPARE(count, QStringLiteral("1"));
                QCOMPARE(lib.rawScalar(QStringLiteral("SELECT value FROM settings_entries WHERE key = '%1'")
                                           .arg(keys[i])),
                         local[i]);
            }
        }
        // Every other setting is the document's, as before.
        QCOMPARE(lib.rawScalar("SELECT group_concat(key || '=' || value, ' ') FROM settings_entries "
                               "WHERE key NOT LIKE 'app_lock%'"),
                 QStringLiteral("theme_mode=dark"));
    }
};

QTEST_GUILESS_MAIN(TestRestoreIntegrity)
#include "tst_restore_integrity.moc"

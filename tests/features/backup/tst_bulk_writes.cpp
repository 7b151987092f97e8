// The library-wide writes (bookmark import, restore) over a real library file
// with its search index attached: every row runs the index's triggers, so
// SQLite keeps a statement journal per row. That journal must stay in memory;
// written to a temporary file it costs two system calls per page of every
// row. A row whose insert splits pages in several indexes journals more than
// SQLite's default of 64 KiB, after which the journal lives in a file for the
// rest of the transaction, so the library here is large enough for such
// splits. A wrapper around the default VFS counts the temporary files SQLite
// opens for statement journals.
#include "core/database/search_index.h"
#include "features/backup/application/backup_service.h"
#include "features/backup/data/bulk_row_writer.h"
#include "features/backup/domain/backup_codec.h"
#include "support/async_test.h"
#include "support/temp_library.h"

#include <QtTest>

#include <sqlite3.h>

#include <atomic>

namespace {

std::atomic<int> g_statementJournalFiles{0};
sqlite3_vfs *g_real = nullptr;
sqlite3_vfs g_counting;

int countingOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    if (flags & SQLITE_OPEN_SUBJOURNAL)
        ++g_statementJournalFiles;
    return g_real->xOpen(g_real, name, file, flags, outFlags);
}

// Installs the counting VFS as the default for connections opened after it.
void installCountingVfs()
{
    if (g_real)
        return;
    g_real = sqlite3_vfs_find(nullptr);
    g_counting = *g_real;
    g_counting.zName = "quillbox-test-counting";
    g_counting.pAppData = nullptr;
    g_counting.xOpen = &countingOpen;
    sqlite3_vfs_register(&g_counting, 1);
}

BackupData library(int categories, int links)
{
    BackupData data;
    data.exportedAt = Instant::fromUtc(2025, 1, 1);
    for (int i = 0; i < categories; ++i)
        data.categories.append(
            Fixtures::category(QStringLiteral("c%1").arg(i), std::nullopt, QStringLiteral("Category %1").arg(i)));
    for (int i = 0; i < links; ++i) {
        Link l = Fixtures::link(QStringLiteral("l%1").arg(i), QStringLiteral("c%1").arg(i % categories),
                                QStringLiteral("A page about gardens, number %1").arg(i),
                                QStringLiteral("https://site%1.example.com/a/%2").arg(i % 97).arg(i));
        l.description = QStringLiteral("Why this one was kept: %1").arg(i);
        data.links.append(l);
    }
    return data;
}

} // namespace

class TstBulkWrites : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The library code sets SQLite up before its first connection; the
        // wrapper is put in place after that, for the libraries below.
        TempLibrary first;
        TestAsync::await(first.db->read([](SqliteConnection &c) { c.exec("SELECT 1"); }));
        installCountingVfs();
    }

    void statementJournalsStayInMemory_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("indexBuilt"); // the index fed row by row, or only marked stale
        QTest::newRow("import, index not built") << false << false;
        QTest::newRow("import, index fed") << false << true;
        QTest::newRow("restore, index not built") << true << false;
        QTest::newRow("restore, index fed") << true << true;
    }
    void statementJournalsStayInMemory()
    {
        QFETCH(bool, restore);
        QFETCH(bool, indexBuilt);
        TempLibrary lib;
        const BackupData data = library(40, 30000);
        if (indexBuilt) {
            // A search builds the index and from then on the triggers feed it.
            const bool ready = TestAsync::await(lib.db->read(
                [](SqliteConnection &c) { return c.searchIndex() && c.searchIndex()->prepare(c); }));
            QVERIFY(ready);
        }
        // The library already holds rows: the restore deletes them first.
        TestAsync::await(lib.db->write(DbTable::Links | DbTable::Categories, [&data](SqliteConnection &c) {
            BulkRowWriter rows(c, BulkRowWriter::Conflict::Fail);
            for (const Category &category : data.categories)
                rows.write(category);
        }));
        g_statementJournalFiles = 0;
        if (restore) {
            BackupService service(*lib.db);
            TestAsync::await(service.importBackup(encodeBackupUtf8(data)));
        } else {
            TestAsync::await(lib.db->write(tables(DbTable::Links), [&data](SqliteConnection &c) {
                BulkRowWriter rows(c, BulkRowWriter::Conflict::Fail);
                for (const Link &link : data.links)
                    rows.write(link);
            }));
        }
        QCOMPARE(g_statementJournalFiles.load(), 0);
        QCOMPARE(lib.rawScalar(QStringLiteral("SELECT COUNT(*) FROM links")), QStringLiteral("30000"));
    }
};

QTEST_GUILESS_MAIN(TstBulkWrites)
#include "tst_bulk_writes.moc"

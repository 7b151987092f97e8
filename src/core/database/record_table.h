#pragma once

#include "core/database/app_database.h"
#include "core/database/sqlite_connection.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <string>

// What every table of whole records (links, categories) does the same way.
// A table knows how to read one row into its record and how to upsert one
// record; the rest is here. Table names come from the stores' own constants.
namespace RecordTable {

template <class Record>
using RowReader = Record (*)(const SqliteStatement &);
template <class Record>
using RowWriter = void (*)(SqliteConnection &, const Record &);

// Every remaining row of the statement, in order.
template <class Record>
QList<Record> readAll(SqliteStatement &st, RowReader<Record> read)
{
    QList<Record> out;
    while (st.step())
        out.append(read(st));
    return out;
}

// Upserts the records in one write job (one transaction); nothing for none.
template <class Record>
QCoro::Task<> upsertAll(AppDatabase &db, DbTable table, QList<Record> records, RowWriter<Record> upsert)
{
    if (records.isEmpty())
        co_return;
    auto job = [records = std::move(records), upsert](SqliteConnection &c) {
        for (const Record &record : records)
            upsert(c, record);
    };
    co_await db.write(tables(table), std::move(job));
}

inline QCoro::Task<> deleteById(AppDatabase &db, DbTable table, const char *tableName, QString id)
{
    auto job = [sql = std::string("DELETE FROM ") + tableName + " WHERE id = ?1", id](SqliteConnection &c) {
        c.prepare(sql).bind(1, id).exec();
    };
    co_await db.write(tables(table), std::move(job));
}

inline QCoro::Task<> deleteAll(AppDatabase &db, DbTable table, const char *tableName)
{
    auto job = [sql = std::string("DELETE FROM ") + tableName](SqliteConnection &c) { c.prepare(sql).exec(); };
    co_await db.write(tables(table), std::move(job));
}

// One record read, checked, changed and stored in a single write job: the
// check sees exactly the state the write replaces, so overlapping requests
// on one record apply in order, and a refusal (thrown by `load` or `change`)
// writes nothing. Answers the stored record. Pass named functions: GCC 12
// destroys a temporary argument inside co_await twice.
template <class Record>
QCoro::Task<Record> readCheckWrite(AppDatabase &db, DbTables written, std::function<Record(SqliteConnection &)> load,
                                   std::function<void(SqliteConnection &, Record &)> change,
                                   RowWriter<Record> store)
{
    auto job = [load = std::move(load), change = std::move(change), store](SqliteConnection &c) {
        Record record = load(c);
        change(c, record);
        store(c, record);
        return record;
    };
    co_return co_await db.write(written, std::move(job));
}

} // namespace RecordTable

#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>

class AppDatabase;

// Gets the search index ready before the first search needs it, and tells
// the search screen how far a first build has come. A library too small to
// notice the wait shows nothing. check() compares the index with the library
// in the background, one range of links per database job, so that the
// searches and writes sent meanwhile run between the ranges (the searches by
// the scan, until the index is found in step).
class SearchIndexPreparation : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool building READ building NOTIFY progressChanged)
    // 0 to 1 while building.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
public:
    // Builds of fewer links than this finish before anyone could read a bar.
    static constexpr qint64 visibleFrom = 20000;

    explicit SearchIndexPreparation(AppDatabase &db, QObject *parent = nullptr);

    bool building() const { return m_building; }
    double progress() const { return m_progress; }

    // Starts the check (and the build when needed) on the database thread;
    // the searches sent after it wait for it there. Once the index was found
    // ready, later calls cost one small read.
    void prepare();

    // Attaches the index (the window defers it past its first frame) and
    // compares it with the library, range by range. Once per run; a
    // prepare() asked for meanwhile follows the check.
    void check();
    bool checking() const { return m_checking; }

signals:
    void progressChanged();
    // The check started by check() is over.
    void checked();

private:
    static QCoro::Task<> run(QPointer<SearchIndexPreparation> self, AppDatabase &db);
    static QCoro::Task<> runCheck(QPointer<SearchIndexPreparation> self, AppDatabase &db);
    void report(qint64 done, qint64 total);

    AppDatabase &m_db;
    bool m_building = false;
    bool m_pending = false;
    bool m_checkStarted = false;
    bool m_checking = false;
    bool m_prepareAfterCheck = false;
    double m_progress = 0;
};

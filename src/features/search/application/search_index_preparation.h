#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>

class AppDatabase;

// Gets the search index ready before the first search needs it, and tells
// the search screen how far a first build has come. A library too small to
// notice the wait shows nothing.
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

signals:
    void progressChanged();

private:
    static QCoro::Task<> run(QPointer<SearchIndexPreparation> self, AppDatabase &db);
    void report(qint64 done, qint64 total);

    AppDatabase &m_db;
    bool m_building = false;
    bool m_pending = false;
    double m_progress = 0;
};

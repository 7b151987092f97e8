// The grid of cards is a list of lines over a list model: a view that keeps
// the lines it has drawn and applies only the signals it is sent must end up
// with what a fresh read gives, after any change of the rows or the columns.
#include "core/models/card_lines_model.h"
#include "core/models/observed_list_model.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using Row = ObservedListModel::Row;

namespace {
QList<Row> rowsOf(const QString &spec)
{
    // "a,b,c" → rows with ids a, b, c; the value after ':' is the name.
    QList<Row> out;
    // SkipEmptyParts makes an empty spec give no rows at all; without it, splitting "" would give
    // one row with an empty id.
    for (const QString &part : spec.split(u',', Qt::SkipEmptyParts)) {
        const auto bits = part.split(u':');
        // The name falls back to the id, so "a" becomes id a with name a, while "d:D" keeps id d
        // and gets name D. That lets a test rename a row without changing which row it is.
        out.append({bits[0], {bits.size() > 1 ? bits[1] : bits[0]}});
    }
    return out;
}

// Prints a line as name@index cells split by spaces, such as "a@0 b@1". The index is the row in
// the source, not the place in the line, so a card that shifts shows up even if its name stays the
// same.
QString lineText(const QVariantList &cells)
{
    QStringList names;
    for (const QVariant &c : cells) {
        const QVariantMap m = c.toMap();
        names << m.value(QStringLiteral("name")).toString() + u'@' + QString::number(m.value("index").toInt());
    }
    return names.join(u' ');
}

// The lines as a view holding every line would have them, kept up to date
// from the model's signals alone.
class LineCache : public QObject {
public:
    // The model must outlive the cache, which holds a reference to it; the tests declare the cache
    // after the model, so it is destroyed first. Moves and layout changes have no handler here: if
    // the model announced a change that way, the cached lines would go stale and the comparison
    // would fail.
    explicit LineCache(CardLinesModel &model) : m_model(model)
    {
        // Takes the starting lines directly, since signals sent before the connections below are
        // never seen.
        reload();
        connect(&model, &QAbstractItemModel::modelReset, this, [this] { reload(); });
        connect(&model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
            for (int i = first; i <= last; ++i)
                lines.insert(i, read(i));
        });
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
            lines.remove(first, last - first + 1);
        });
        // Re-reads just the announced range. A line that changed without being announced keeps its
        // old text, which is how a missing signal is caught.
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to) {
                    for (int i = from.row(); i <= to.row(); ++i)
                        lines[i] = read(i);
                });
    }
    QString text() const { return lines.join(u'|'); }
    QStringList lines;

private:
    // Reads through data() and CellsRole as a view would, while fresh() calls cellsOf() directly,
    // so the tests exercise both ways to the cells.
    QString read(int i) const
    {
        return lineText(m_model.data(m_model.index(i), CardLinesModel::CellsRole).toList());
    }
    void reload()
    {
        lines.clear();
        for (int i = 0; i < m_model.rowCount(); ++i)
            lines << read(i);
    }
    CardLinesModel &m_model;
};

QString fresh(const CardLinesModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << lineText(model.cellsOf(i));
    return out.join(u'|');
}
} // namespace

class TstCardLinesModel : public QObject {
    Q_OBJECT
private slots:
    void cutsRowsIntoLines_data();
    void cutsRowsIntoLines();
    void followsChangesOfTheRows_data();
    void followsChangesOfTheRows();
    void followsAChangeOfColumns();
    void lineOfAnIndex();
};

void TstCardLinesModel::cutsRowsIntoLines_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("lines");

    QTest::newRow("empty") << "" << 3 << "";
    QTest::newRow("one row per line") << "a,b,c" << 1 << "a@0|b@1|c@2";
    QTest::newRow("full lines") << "a,b,c,d" << 2 << "a@0 b@1|c@2 d@3";
    // Five rows in three columns give lines of three and two cells; the short line is not padded
    // with blanks.
    QTest::newRow("short last line") << "a,b,c,d,e" << 3 << "a@0 b@1 c@2|d@3 e@4";
    QTest::newRow("fewer rows than columns") << "a,b" << 4 << "a@0 b@1";
    QTest::newRow("columns below one count as one") << "a,b" << 0 << "a@0|b@1";
}

void TstCardLinesModel::cutsRowsIntoLines()
{
    QFETCH(QString, rows);
    QFETCH(int, columns);
    QFETCH(QString, lines);
    ObservedListModel source({"name"});
    source.setRows(rowsOf(rows));
    CardLinesModel model;
    // Attached before the columns and the source are set, so the tester also checks the signals
    // sent by those two calls.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setColumns(columns);
    model.setSource(&source);
    QCOMPARE(fresh(model), lines);
    // Lines are joined by '|', so one bar means two lines. The empty text needs its own case
    // because the formula would count one line for it.
    QCOMPARE(model.property("count").toInt(), lines.isEmpty() ? 0 : int(lines.count(u'|')) + 1);
    // Every cell carries the source's roles, the record id among them.
    if (!rows.isEmpty())
        QCOMPARE(model.cellsOf(0).constFirst().toMap().value("recordId").toString(), rows.section(u',', 0, 0));
}

void TstCardLinesModel::followsChangesOfTheRows_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("lines");

    QTest::newRow("first load") << "" << "a,b,c,d,e" << "a@0 b@1 c@2|d@3 e@4";
    // The first line changes from b, c, d to a, b, c, and d is pushed into a new second line, so
    // both a changed line and an added one have to be announced.
    QTest::newRow("inserted at the start shifts every line") << "b,c,d" << "a,b,c,d" << "a@0 b@1 c@2|d@3";
    QTest::newRow("appended fills the last line") << "a,b,c,d" << "a,b,c,d,e" << "a@0 b@1 c@2|d@3 e@4";
    // Four rows fill two lines and three rows fill one, so the first line must be read again and
    // the second dropped.
    QTest::newRow("removed from the first line") << "a,b,c,d" << "b,c,d" << "b@0 c@1 d@2";
    QTest::newRow("removed all") << "a,b,c,d" << "" << "";
    QTest::newRow("renamed in the second line") << "a,b,c,d" << "a,b,c,d:D" << "a@0 b@1 c@2|D@3";
    QTest::newRow("moved from the end to the start") << "a,b,c,d,e" << "e,a,b,c,d" << "e@0 a@1 b@2|c@3 d@4";
    QTest::newRow("moved from the start to the end") << "a,b,c,d,e,f,g" << "b,c,d,e,f,g,a"
                                                     << "b@0 c@1 d@2|e@3 f@4 g@5|a@6";
    QTest::newRow("reordered wholly") << "a,b,c,d,e,f" << "f,e,d,c,b,a" << "f@0 e@1 d@2|c@3 b@4 a@5";
}

void TstCardLinesModel::followsChangesOfTheRows()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, lines);
    ObservedListModel source({"name"});
    source.setRows(rowsOf(before));
    CardLinesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setColumns(3);
    model.setSource(&source);
    // Built once the first rows are in and before the second setRows(), so the change under test
    // can reach it through signals alone.
    LineCache view(model);
    source.setRows(rowsOf(after));
    // The first comparison checks the model's own answer, the second what its signals conveyed. If
    // only the second fails, the lines are right but their announcement is not.
    QCOMPARE(fresh(model), lines);
    QCOMPARE(view.text(), lines);
}

void TstCardLinesModel::followsAChangeOfColumns()
{
    ObservedListModel source({"name"});
    source.setRows(rowsOf("a,b,c,d,e"));
    CardLinesModel model;
    // No columns are set before this, and the first comparison below pins the default of one card
    // per line.
    model.setSource(&source);
    LineCache view(model);
    QCOMPARE(view.text(), QStringLiteral("a@0|b@1|c@2|d@3|e@4"));
    model.setColumns(2);
    QCOMPARE(view.text(), QStringLiteral("a@0 b@1|c@2 d@3|e@4"));
    // Removes b while two columns are in force: c moves from index 2 to 1, and three lines become
    // two.
    source.setRows(rowsOf("a,c,d,e"));
    QCOMPARE(view.text(), QStringLiteral("a@0 c@1|d@2 e@3"));
}

void TstCardLinesModel::lineOfAnIndex()
{
    ObservedListModel source({"name"});
    source.setRows(rowsOf("a,b,c,d,e"));
    CardLinesModel model;
    model.setSource(&source);
    model.setColumns(2);
    QCOMPARE(model.lineOf(0), 0);
    QCOMPARE(model.lineOf(3), 1);
    QCOMPARE(model.lineOf(4), 2);
    QCOMPARE(model.lineOf(5), -1);
    QCOMPARE(model.lineOf(-1), -1);
}

QTEST_GUILESS_MAIN(TstCardLinesModel)
#include "tst_card_lines_model.moc"

/*
 * Checks the text, the kind and the catch behaviour of the domain exceptions. A data table feeds
 * each exception's two text forms to one comparison against a single expected string, and a
 * separate test throws exceptions and catches them by base type and by concrete type. The test
 * objects share no state, so the order of the tests does not matter.
 */
#include "core/errors/domain_exception.h"

#include <QTest>

class TestDomainException : public QObject {
    Q_OBJECT

private slots:
    void textForm_data();
    void textForm();
    void caughtAsKind();
};

void TestDomainException::textForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");

    // Both texts are taken inside the call, while the temporary exception bound to the reference
    // is still alive; the table keeps only strings.
    const auto row = [](const char *name, const DomainException &e, const char *expected) {
        QTest::newRow(name) << e.toString() << QString::fromUtf8(e.what()) << QString::fromUtf8(expected);
    };
    row("validation", ValidationException::emptyLinkTitle(), "ValidationException: Link title cannot be empty.");
    // The id is inserted as it is, even when it looks like a placeholder.
    row("not found", NotFoundException::link("abc%1"), "NotFoundException: Link \"abc%1\" not found.");
    row("cycle", CategoryCycleException::moveIntoItself(),
        "CategoryCycleException: A category cannot be moved into itself.");
}

void TestDomainException::textForm()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(QString, expected);
    // toString() and what() are held to the same expected text, so a change to one form must be
    // made to the other.
    QCOMPARE(text, expected);
    QCOMPARE(what, expected);
}

void TestDomainException::caughtAsKind()
{
    // Screens catch the base type and show its message; services may catch
    // one kind.
    try {
        throw NotFoundException::category(QStringLiteral("c-1"));
    } catch (const DomainException &e) {
        QCOMPARE(e.kind(), DomainException::Kind::NotFound);
        QCOMPARE(e.message(), QStringLiteral("Category \"c-1\" not found."));
    }
    bool caught = false;
    try {
        throw CategoryCycleException::contentsIntoDescendant();
    } catch (const NotFoundException &) {
        // This handler stands first, so it would take the exception if the cycle error were ever
        // derived from the not-found one.
        QFAIL("a cycle error is not a not-found error");
    } catch (const CategoryCycleException &e) {
        caught = true;
        QCOMPARE(e.kindName(), QStringLiteral("CategoryCycleException"));
    }
    QVERIFY(caught);
}

QTEST_APPLESS_MAIN(TestDomainException)
#include "tst_domain_exception.moc"

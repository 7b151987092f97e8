// Folding letter variants: what each kind of variant folds to, and the
// properties the search index relies on (each character folds on its own,
// the LIKE wildcards survive, ASCII case folds alike).
#include "core/utils/letter_fold.h"

#include <QtTest>

class TstLetterFold : public QObject {
    Q_OBJECT

private slots:
    void folds_data();
    void folds();
    void foldOfAJoinIsTheJoinOfFolds_data();
    void foldOfAJoinIsTheJoinOfFolds();
    void wildcardsAreOnlyEverThemselves();
};

void TstLetterFold::folds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ASCII case") << "GaRDen" << "garden";
    QTest::newRow("alef with hamza above") << "أحمد" << "احمد";
    QTest::newRow("alef with hamza below") << "إسلام" << "اسلام";
    QTest::newRow("alef with madda") << "آمن" << "امن";
    QTest::newRow("alef wasla") << "ٱلله" << "الله";
    QTest::newRow("alef maqsura") << "مستشفى" << "مستشفي";
    QTest::newRow("taa marbuta") << "مكتبة" << "مكتبه";
    QTest::newRow("tatweel") << "مـكـتـبـة" << "مكتبه";
    QTest::newRow("harakat") << "مَكْتَبَةٌ" << "مكتبه";
    QTest::newRow("shadda and superscript alef") << "هٰذَا رَبُّ" << "هذا رب";
    QTest::newRow("Latin accents, precomposed") << "Café École Ñandú" << "cafe ecole nandu";
    QTest::newRow("Latin accents, combining marks") << "Cafe\u0301 E\u0300cole" << "cafe ecole";
    QTest::newRow("combining marks stacked") << "a\u0301\u0323\u0308b" << "ab";
    QTest::newRow("German sharp s") << "Straße" << "strasse";
    QTest::newRow("capital sharp s") << "STRA\u1E9EE" << "strasse";
    QTest::newRow("Turkish dotless i stays itself") << "ılık" << "ılık";
    QTest::newRow("Turkish dotted capital I") << "İstanbul" << "istanbul";
    QTest::newRow("Greek final sigma folds with sigma") << "ΟΔΟΣ οδος" << "οδοσ οδοσ";
    QTest::newRow("ligature") << "ﬁle" << "file";
    QTest::newRow("outside 16 bits: emoji unchanged") << "😀🚀" << "😀🚀";
    QTest::newRow("outside 16 bits: Deseret capital folds") << "\U00010400" << "\U00010428";
    QTest::newRow("CJK unchanged") << "日本語" << "日本語";
    QTest::newRow("wildcards and NUL kept") << QString::fromUtf8("A%_\0B", 5) << QString::fromUtf8("a%_\0b", 5);
    QTest::newRow("a lone surrogate kept") << QString(QChar(0xD800)) + u'A' << QString(QChar(0xD800)) + u'a';
    QTest::newRow("empty") << "" << "";
}

void TstLetterFold::folds()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(foldLetters(text), expected);
}

void TstLetterFold::foldOfAJoinIsTheJoinOfFolds_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // Pieces cut where a whole-text normalisation would join or reorder.
    QTest::newRow("base and its mark") << "e" << "\u0301cole";
    QTest::newRow("two marks of different classes") << "a\u0301" << "\u0323b";
    QTest::newRow("Arabic letter and haraka") << "مَ" << "ـكْ";
    QTest::newRow("Hangul syllables") << "한" << "국어";
    QTest::newRow("sharp s") << "Stra" << "ße";
}

void TstLetterFold::foldOfAJoinIsTheJoinOfFolds()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QCOMPARE(foldLetters(left + right), foldLetters(left) + foldLetters(right));
}

void TstLetterFold::wildcardsAreOnlyEverThemselves()
{
    // A folded query keeps its wildcards where they were and gains none, and
    // ASCII letters of either case fold alike: a plain LIKE match is then
    // also a folded one.
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString ch = QString::fromUcs4(&c, 1);
        const QString f = foldLetters(ch);
        if (c == u'%' || c == u'_') {
            QCOMPARE(f, ch);
            continue;
        }
        if (f.contains(u'%') || f.contains(u'_') || f.contains(QChar(0)))
            QFAIL(qPrintable(QStringLiteral("U+%1 folds to a wildcard").arg(quint32(c), 4, 16, QChar(u'0'))));
        if (c < 0x80 && QChar(char16_t(c)).isUpper())
            QCOMPARE(f, foldLetters(QString(QChar(char16_t(c)).toLower())));
    }
}

QTEST_APPLESS_MAIN(TstLetterFold)
#include "tst_letter_fold.moc"

// The emoji validator of the category form's emoji dialog, over ICU's
// grapheme clusters and the Unicode Emoji property, and what the one-
// character field keeps of an input.
#include "features/categories/domain/emoji_validation.h"

#include <QTest>

// Qt Test runs each _data slot first and then calls the slot of the same name once per row of that
// table.
class TstEmojiValidation : public QObject {
    Q_OBJECT

private slots:
    void isSingleEmoji_data();
    void isSingleEmoji();
    void limitToOneGrapheme_data();
    void limitToOneGrapheme();
};

void TstEmojiValidation::isSingleEmoji_data()
{
    // Column names and types must match the QFETCH calls in the test slot, which look values up by
    // name.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("grinning face") << QStringLiteral("\U0001F600") << true;
    QTest::newRow("fire") << QStringLiteral("\U0001F525") << true;
    QTest::newRow("keycap 1: digit, VS16, keycap") << QStringLiteral("1\uFE0F\u20E3") << true;
    // The variation selector is optional in a keycap, but the enclosing keycap mark is not, as the
    // digit rows below show.
    QTest::newRow("keycap #: without VS16") << QStringLiteral("#\u20E3") << true;
    QTest::newRow("keycap *: with VS16") << QStringLiteral("*\uFE0F\u20E3") << true;
    // Digits, # and * carry the Unicode Emoji property themselves, so testing that property alone
    // would wrongly accept this row.
    QTest::newRow("digit 1 alone") << QStringLiteral("1") << false;
    QTest::newRow("hash alone") << QStringLiteral("#") << false;
    QTest::newRow("digit with VS16 but no keycap") << QStringLiteral("1\uFE0F") << false;
    QTest::newRow("letter") << QStringLiteral("a") << false;
    QTest::newRow("two emoji") << QStringLiteral("\U0001F600\U0001F600") << false;
    QTest::newRow("emoji and a letter") << QStringLiteral("\U0001F600a") << false;
    // Four emoji tied by three joiners form one cluster of 11 UTF-16 units, so neither code points
    // nor units can stand for the count.
    QTest::newRow("ZWJ family") << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466")
                                << true;
    QTest::newRow("ZWJ with VS16: rainbow flag") << QStringLiteral("\U0001F3F3\uFE0F\u200D\U0001F308") << true;
    QTest::newRow("flag: two regional indicators") << QStringLiteral("\U0001F1EF\U0001F1F5") << true;
    // Regional indicators pair up from the left: the first two make a flag and the third starts a
    // second cluster.
    QTest::newRow("three regional indicators: two clusters") << QStringLiteral("\U0001F1EF\U0001F1F5\U0001F1FA")
                                                            << false;
    QTest::newRow("skin tone") << QStringLiteral("\U0001F44D\U0001F3FD") << true;
    QTest::newRow("heart with VS16") << QStringLiteral("\u2764\uFE0F") << true;
    // England's flag: black flag, tag letters g b e n g, cancel tag.
    QTest::newRow("tag characters") << QStringLiteral("\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F")
                                    << false;
    QTest::newRow("blanks around") << QStringLiteral("  \U0001F600 \n") << true;
    QTest::newRow("blank only") << QStringLiteral("   ") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("joiners only") << QStringLiteral("\u200D\u200D") << false;
    QTest::newRow("VS16 and joiner only") << QStringLiteral("\uFE0F\u200D") << false;
    // This is the first half of the pair that encodes U+1F600; without its second half it is no
    // character.
    QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) << false;
    // One grapheme cluster (a long ZWJ chain) of 65 UTF-16 units: too long.
    QString longCluster = QStringLiteral("\U0001F600");
    // The length starts at 2 and grows by 3 a turn: 2, 5, and so on to 62, then 65, where the loop
    // ends.
    while (longCluster.size() < 64)
        longCluster += QStringLiteral("\u200D\U0001F600");
    longCluster += QStringLiteral("\u200D");
    // The joiner added above made 66 units, so one chop takes it off again and leaves 65, one past
    // the limit.
    while (longCluster.size() > 65)
        longCluster.chop(1);
    // Guards the row itself: with another length it would no longer test the first refused size.
    QCOMPARE(longCluster.size(), 65);
    QTest::newRow("more than 64 units") << longCluster << false;
    // Exactly 64 units of the same kind still counts.
    QString sixtyFour = QStringLiteral("\U0001F600");
    // Twenty turns give 2 + 20 * 3 = 62 units; the selector and joiner added next make 64 without
    // starting a new cluster.
    for (int i = 0; i < 20; ++i)
        sixtyFour += QStringLiteral("\u200D\U0001F600");
    sixtyFour += QStringLiteral("\uFE0F\u200D");
    QCOMPARE(sixtyFour.size(), 64);
    QTest::newRow("exactly 64 units, one ZWJ cluster") << sixtyFour << true;
}

void TstEmojiValidation::isSingleEmoji()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    // The leading :: is needed because the slot has the same name as the free function and would
    // hide it here.
    QCOMPARE(::isSingleEmoji(text), accepted);
}

void TstEmojiValidation::limitToOneGrapheme_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one emoji") << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600");
    QTest::newRow("keycap grows into one cluster") << QStringLiteral("1\uFE0F\u20E3") << QStringLiteral("1\uFE0F\u20E3");
    QTest::newRow("second emoji dropped") << QStringLiteral("\U0001F600\U0001F525") << QStringLiteral("\U0001F600");
    // With a single cluster between the blanks the input comes back unchanged. The next row has
    // two letters, so it is cut to the first and loses its leading blank too.
    QTest::newRow("blanks around one emoji are kept") << QStringLiteral(" \U0001F600 ") << QStringLiteral(" \U0001F600 ");
    QTest::newRow("pasted text keeps its first cluster") << QStringLiteral(" ab") << QStringLiteral("a");
}

void TstEmojiValidation::limitToOneGrapheme()
{
    QFETCH(QString, input);
    QFETCH(QString, kept);
    QCOMPARE(::limitToOneGrapheme(input), kept);
}

QTEST_GUILESS_MAIN(TstEmojiValidation)
#include "tst_emoji_validation.moc"

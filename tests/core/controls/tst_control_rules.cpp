// The pure rules behind the shared controls: text matches, message
// durations, content column measures, popover placement, choice layout,
// category icons; and the one-at-a-time message host.

#include "core/controls/app_messages.h"
#include "core/controls/layout_rules.h"
#include "core/controls/snackbar_duration.h"
#include "core/controls/text_matches.h"
#include "core/theme/app_category_icons.h"

#include <QTest>

using Segments = QList<TextMatchSegment>;
// Checks the rules against tables of worked values: a _data slot fills the rows, and the slot of
// the same name runs once for each row. The metatypes declared here let segment lists and message
// tones be table columns. Most rules are plain calls on numbers or text, with no window. The
// message host keeps state, so its test drives one object through a fixed sequence in which each
// step starts from what the one before it left.
Q_DECLARE_METATYPE(Segments)
Q_DECLARE_METATYPE(AppMessageTone)

class TstControlRules : public QObject {
    Q_OBJECT

private slots:
    void findMatches_data();
    void findMatches();
    void findMatchesRejoinsToTheText();
    void snackbarDurations_data();
    void snackbarDurations();
    void oneSnackbarAtATime();
    void listMetrics_data();
    void listMetrics();
    void popoverPlacement_data();
    void popoverPlacement();
    void choiceLayout();
    void categoryIcons();
};

void TstControlRules::findMatches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<Segments>("expected");
    // "ana" occurs at 1 and again at 3, so the ranges 1-4 and 3-6 join into 1-6, "anana". A search
    // that resumed after the first hit would mark only "ana". The blank term is dropped.
    QTest::newRow("overlapping occurrences") << "banana" << QStringList{"ana", "  "}
                                            << Segments{{"b", false}, {"anana", true}};
    QTest::newRow("only blank terms") << "banana" << QStringList{" ", ""} << Segments{{"banana", false}};
    QTest::newRow("no terms") << "banana" << QStringList{} << Segments{{"banana", false}};
    // Empty text still gives one unmatched, empty segment and not an empty list, so a caller may
    // rely on a first segment.
    QTest::newRow("empty text") << "" << QStringList{"a"} << Segments{{"", false}};
    QTest::newRow("case-insensitive, given text kept")
        << "Quill Box" << QStringList{"BOX"} << Segments{{"Quill ", false}, {"Box", true}};
    QTest::newRow("terms trimmed") << "a cat" << QStringList{" cat "} << Segments{{"a ", false}, {"cat", true}};
    // The ranges 0-2 and 2-4 share only a border, yet they become one segment: neighbouring
    // segments must differ in their matched flag.
    QTest::newRow("touching terms merge") << "abcd" << QStringList{"ab", "cd"} << Segments{{"abcd", true}};
    QTest::newRow("separate runs")
        << "one two one" << QStringList{"one"} << Segments{{"one", true}, {" two ", false}, {"one", true}};
    QTest::newRow("whole text") << "abc" << QStringList{"ABC"} << Segments{{"abc", true}};
    QTest::newRow("no occurrence") << "abc" << QStringList{"x"} << Segments{{"abc", false}};
    QTest::newRow("arabic") << "روابط مفيدة" << QStringList{"مفيدة"} << Segments{{"روابط ", false}, {"مفيدة", true}};
    // "İ" lower-cases to two code units: the marks stay inside the text.
    QTest::newRow("lower-casing grows the text")
        << QString::fromUtf8("İstanbul x") << QStringList{"x"}
        << Segments{{QString::fromUtf8("İstanbul "), false}, {"x", true}};
    // Two growing letters add up: "ab" starts at 2 in the text but at 4 when lower-cased.
    QTest::newRow("match after a growing letter")
        << QString::fromUtf8("İİab") << QStringList{"ab"} << Segments{{QString::fromUtf8("İİ"), false}, {"ab", true}};
}

void TstControlRules::findMatches()
{
    QFETCH(QString, text);
    QFETCH(QStringList, terms);
    QFETCH(Segments, expected);
    // The leading :: is needed, since the test slot of the same name hides the free function
    // inside this class.
    const Segments got = ::findMatches(text, terms);
    if (got != expected) {
        QStringList parts;
        for (const auto &s : got)
            parts << QStringLiteral("[%1:%2]").arg(s.text).arg(s.matched);
        // Prints the segments that came back, as [text:matched], so a failing row shows where the
        // cuts fell.
        QFAIL(qPrintable(parts.join(QLatin1Char(' '))));
    }
}

void TstControlRules::findMatchesRejoinsToTheText()
{
    const QString text = QString::fromUtf8("Ärger über ÄRGER – straße STRASSE İi");
    // Mixes letters whose case mapping changes the length with terms that occur several times.
    // Whatever is marked, the segments must join back to the exact text and alternate between
    // matched and unmatched.
    const Segments got = ::findMatches(text, {QStringLiteral("ärger"), QStringLiteral("i")});
    QString joined;
    for (qsizetype i = 0; i < got.size(); ++i) {
        joined += got[i].text;
        if (i > 0)
            QVERIFY(got[i].matched != got[i - 1].matched);
    }
    QCOMPARE(joined, text);
    // The text begins with "Ärger", which the term "ärger" matches despite the capital umlaut.
    QVERIFY(got.first().matched);
}

void TstControlRules::snackbarDurations_data()
{
    QTest::addColumn<AppMessageTone>("tone");
    QTest::addColumn<bool>("action");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("expected");
    // A given time of 0 asks for the default of the tone: 4000 ms for neutral and success, or 5000
    // ms when there is an action to reach.
    QTest::newRow("neutral") << AppMessageTone::neutral << false << 0 << 4000;
    QTest::newRow("neutral with action") << AppMessageTone::neutral << true << 0 << 5000;
    QTest::newRow("success") << AppMessageTone::success << false << 0 << 4000;
    QTest::newRow("success with action") << AppMessageTone::success << true << 0 << 5000;
    QTest::newRow("warning") << AppMessageTone::warning << false << 0 << 6000;
    // A warning already has 6000 ms, so an action adds nothing to it.
    QTest::newRow("warning with undo") << AppMessageTone::warning << true << 0 << 6000;
    // A given time wins even when it is shorter than the default, here 2500 against 6000.
    QTest::newRow("given is used unchanged") << AppMessageTone::warning << true << 2500 << 2500;
    QTest::newRow("given longer") << AppMessageTone::neutral << false << 8000 << 8000;
}

void TstControlRules::snackbarDurations()
{
    QFETCH(AppMessageTone, tone);
    QFETCH(bool, action);
    QFETCH(int, given);
    QFETCH(int, expected);
    QCOMPARE(snackbarDurationMs(tone, action, given), expected);
}

void TstControlRules::oneSnackbarAtATime()
{
    AppMessages messages(nullptr);
    int undone = 0;
    messages.show(QStringLiteral("Link deleted"), AppMessageTone::warning, QStringLiteral("Undo"), [&] { ++undone; });
    QVERIFY(messages.snackbarVisible());
    QCOMPARE(messages.snackbarDurationMs(), 6000);
    // A second message replaces the first at once; the first's action is gone.
    messages.show(QStringLiteral("Saved"), AppMessageTone::success);
    QCOMPARE(messages.snackbarText(), QStringLiteral("Saved"));
    QCOMPARE(messages.snackbarActionLabel(), QString());
    // "Saved" has no action, so this must neither run the undo of the replaced message nor fail;
    // it still closes the message.
    messages.triggerSnackbarAction();
    QCOMPARE(undone, 0);
    QVERIFY(!messages.snackbarVisible());

    // The action runs once and closes the message.
    messages.show(QStringLiteral("Moved"), AppMessageTone::neutral, QStringLiteral("Undo"), [&] { ++undone; });
    messages.triggerSnackbarAction();
    messages.triggerSnackbarAction();
    QCOMPARE(undone, 1);
    QVERIFY(!messages.snackbarVisible());

    // Closes by itself when its time is over, even with an action.
    messages.show(QStringLiteral("Short"), AppMessageTone::neutral, QStringLiteral("Undo"), [] {}, 50);
    // The 50 ms given above run out only while events are processed. This macro does that as it
    // polls, and gives up after 2 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!messages.snackbarVisible(), 2000);

    // Confirmations answer once, by id.
    QList<bool> answers;
    messages.confirm(QStringLiteral("Delete?"), QStringLiteral("m"), QStringLiteral("Delete"),
                     [&](bool yes) { answers << yes; });
    // The first confirmation of a new host has id 1. The first answer uses it up, so the later
    // "yes" for the same id is dropped and the callback is not run again.
    messages.answerConfirm(1, false);
    messages.answerConfirm(1, true);
    QCOMPARE(answers, QList<bool>{false});
}

void TstControlRules::listMetrics_data()
{
    QTest::addColumn<double>("available");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<double>("insetLeft");
    QTest::addColumn<double>("expected");
    // The column is centred under a maximum width, 880 expanded and 720 otherwise: (1000 - 880) /
    // 2 = 60.
    QTest::newRow("1000 expanded") << 1000.0 << true << 0.0 << 60.0;
    QTest::newRow("620 medium") << 620.0 << false << 0.0 << 16.0;
    QTest::newRow("900 medium") << 900.0 << false << 0.0 << 90.0;
    // 850 is less than the 880 maximum, so nothing is left to centre and the expanded minimum of
    // 32 applies; the 620 row gets 16 in the same way.
    QTest::newRow("850 expanded") << 850.0 << true << 0.0 << 32.0;
    // The inset is added to the minimum: 16 + 20 = 36.
    QTest::newRow("compact with inset") << 400.0 << false << 20.0 << 36.0;
    // Here the inset is not added: centring gives (1400 - 880) / 2 = 260, which already exceeds 32
    // + 40 = 72. The larger of the two values is used.
    QTest::newRow("wide with inset") << 1400.0 << true << 40.0 << 260.0;
}

void TstControlRules::listMetrics()
{
    QFETCH(double, available);
    QFETCH(bool, expanded);
    QFETCH(double, insetLeft);
    QFETCH(double, expected);
    const double padding = ListMetrics::sidePadding(available, expanded, SafeInsets{insetLeft, 0, 0, 0});
    QCOMPARE(padding, expected);
    // Whatever the padding, the remaining column must not be wider than its maximum.
    QVERIFY(available - 2 * padding <= (expanded ? 880.0 : 720.0));
    QCOMPARE(ListMetrics::dividerInset(true, false), 80.0);
    QCOMPARE(ListMetrics::dividerInset(true, true), 72.0);
    QCOMPARE(ListMetrics::dividerInset(false, false), 72.0);
}

void TstControlRules::popoverPlacement_data()
{
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<QRectF>("anchor"); // null rect: not measurable
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<double>("width");

    // The right edges meet: 1000 + 40 - 320 = 720. The top is 4 below the anchor: 20 + 40 + 4 =
    // 64.
    QTest::newRow("end edges line up") << QSizeF(1200, 800) << QRectF(1000, 20, 40, 40) << 300.0 << false
                                       << QPointF(720, 64) << 320.0;
    // Lining up the right edges would put x at 40 - 320 = -280, so it is held at the margin of 8.
    QTest::newRow("left edge pushed right") << QSizeF(1200, 800) << QRectF(0, 20, 40, 40) << 300.0 << false
                                            << QPointF(8, 64) << 320.0;
    // Below the anchor it would start at 744 and end at 1044, outside the window. It moves up
    // until its bottom edge is 8 from the window's: 800 - 8 - 300 = 492.
    QTest::newRow("near bottom flips up") << QSizeF(1200, 800) << QRectF(1000, 700, 40, 40) << 300.0 << false
                                          << QPointF(720, 492) << 320.0;
    // The bottom limit would give 300 - 8 - 900 = -608; the top margin wins, so the start of the
    // content stays visible.
    QTest::newRow("too tall stays under the top margin")
        << QSizeF(1200, 300) << QRectF(1000, 200, 40, 40) << 900.0 << false << QPointF(720, 8) << 320.0;
    QTest::newRow("rtl aligns left edges") << QSizeF(1200, 800) << QRectF(100, 20, 40, 40) << 300.0 << true
                                           << QPointF(100, 64) << 320.0;
    // Starting at 1150 it would leave the window, so x becomes 1200 - 8 - 320 = 872.
    QTest::newRow("rtl pushed left from the right edge")
        << QSizeF(1200, 800) << QRectF(1150, 20, 40, 40) << 300.0 << true << QPointF(872, 64) << 320.0;
    // The width shrinks to the window less both margins, 200 - 16 = 184. The right edges would
    // then give x = 6, which is raised to 8.
    QTest::newRow("narrow window") << QSizeF(200, 800) << QRectF(150, 20, 40, 40) << 100.0 << false
                                   << QPointF(8, 64) << 184.0;
    // Without an anchor it sits 12 from the top at the end side: right in left-to-right layouts,
    // left in right-to-left ones.
    QTest::newRow("unmeasured anchor ltr") << QSizeF(1200, 800) << QRectF() << 100.0 << false
                                           << QPointF(872, 12) << 320.0;
    QTest::newRow("unmeasured anchor rtl") << QSizeF(1200, 800) << QRectF() << 100.0 << true << QPointF(8, 12)
                                           << 320.0;
}

void TstControlRules::popoverPlacement()
{
    QFETCH(QSizeF, window);
    QFETCH(QRectF, anchor);
    QFETCH(double, height);
    QFETCH(bool, rtl);
    QFETCH(QPointF, position);
    QFETCH(double, width);
    // A table cell cannot be left out, so a rectangle with zero width and height stands for no
    // anchor and becomes nullopt.
    const std::optional<QRectF> a = anchor.isNull() ? std::nullopt : std::optional<QRectF>(anchor);
    const PopoverPlacement p = placeAnchoredPopover(window, {}, a, height, rtl);
    QCOMPARE(QPointF(p.x, p.y), position);
    QCOMPARE(p.width, width);
    QCOMPARE(p.maxHeight, window.height() - 16);
    // It grows from the side whose edge it shares with the anchor.
    QCOMPARE(p.growFromRight, !rtl);
}

void TstControlRules::choiceLayout()
{
    // Two values with a 60-pixel label need (60 + 54) x 2 = 228.
    QVERIFY(choiceFitsSegmented(60, 2, 228));
    // The limit itself fits, and half a pixel less does not, so the widths must not be rounded
    // before comparing.
    QVERIFY(!choiceFitsSegmented(60, 2, 227.5));
    // Settings segments without icons need only 24 more than the label.
    QVERIFY(choiceFitsSegmented(60, 3, 252, 24));
    // (60 + 24) x 3 = 252, so 251 is one short.
    QVERIFY(!choiceFitsSegmented(60, 3, 251, 24));
}

void TstControlRules::categoryIcons()
{
    const QStringList keys = AppCategoryIcons::keys();
    QCOMPARE(keys.size(), 101);
    QCOMPARE(keys.first(), QStringLiteral("folder"));
    // First, middle and last keys pin the order as well as the content, so inserting a key early
    // in the list fails here.
    QCOMPARE(keys.at(57), QStringLiteral("coffee"));
    QCOMPARE(keys.last(), QStringLiteral("badge"));
    // A set of the same size as the list means that no key occurs twice.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 101);
    QCOMPARE(AppCategoryIcons::resolve(QStringLiteral("coffee")), QStringLiteral("local_cafe"));
    // Lookup is case-sensitive, and a key it does not know falls back to the folder icon, as do an
    // empty key and an emoji prefix with nothing after it.
    QCOMPARE(AppCategoryIcons::resolve(QStringLiteral("Coffee")), QStringLiteral("folder"));
    QCOMPARE(AppCategoryIcons::resolve(QString()), QStringLiteral("folder"));
    QCOMPARE(AppCategoryIcons::resolve(QStringLiteral("emoji:")), QStringLiteral("folder"));
    QCOMPARE(AppCategoryIcons::resolve(QStringLiteral("favorite")), QStringLiteral("favorite_border"));
    const QString fire = QString::fromUtf8("\xF0\x9F\x94\xA5");
    const QString key = AppCategoryIcons::keyForEmoji(fire);
    QCOMPARE(key, QStringLiteral("emoji:") + fire);
    QVERIFY(AppCategoryIcons::isEmojiKey(key));
    QCOMPARE(AppCategoryIcons::emojiOf(key), fire);
    QCOMPARE(AppCategoryIcons::emojiOf(QStringLiteral("emoji:")), QString());
    QVERIFY(!AppCategoryIcons::isEmojiKey(QStringLiteral("coffee")));
}

QTEST_GUILESS_MAIN(TstControlRules)
#include "tst_control_rules.moc"

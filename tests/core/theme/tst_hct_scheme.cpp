// Our Material 3 colour system (src/core/theme) against reference values of
// the npm package @material/material-color-utilities 0.4.0: CAM16/HCT
// conversions, the HCT solver, and every role of the tonal-spot scheme.

#include "hct_reference.h"

#include "core/theme/app_theme.h"
#include "core/theme/cam16.h"
#include "core/theme/color_scheme.h"
#include "core/theme/hct.h"
#include "core/theme/hct_solver.h"
#include "core/theme/tonal_palette.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTest>

using HctReference::argb;
using HctReference::channelDeviation;
using HctReference::hex;

namespace {

// Builds each scheme once per seed, brightness and contrast, since schemeRole asks for the same
// one again for every role. The reference points into the hash, and a later call may insert and
// move the entries, so use it before calling again.
const ColorScheme &schemeFor(const QString &seed, bool dark, double contrast)
{
    static QHash<QString, ColorScheme> cache;
    // A dark scheme for #3B5BDB at contrast 0 gets the key "#3B5BDBd0". All three inputs must be
    // part of the key, or schemes would be mixed up.
    const QString key = seed + (dark ? QStringLiteral("d") : QStringLiteral("l")) + QString::number(contrast);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, ColorScheme::tonalSpot(QColor(seed), dark, contrast));
    return *it;
}

// Gives names such as "#3B5BDB dark c0", so that a failing row tells which scheme it belongs to.
QString rowName(const nlohmann::json &s)
{
    return QStringLiteral("%1 %2 c%3").arg(QString::fromStdString(s["seed"].get<std::string>()),
                                          s["dark"].get<bool>() ? u"dark" : u"light",
                                          QString::number(s["contrast"].get<double>()));
}

} // namespace

// Each group of reference values has a _data slot that turns the JSON into rows and a slot that
// checks one row. Tolerances are per channel for solved colours and much tighter for the
// floating-point coordinates.
class TstHctScheme : public QObject {
    Q_OBJECT

private slots:
    void everyRoleIsCovered();
    void roleByName();

    void schemeRole_data();
    void schemeRole();

    void maxDeviationAtStandardContrast();

    void hctFromArgb_data();
    void hctFromArgb();

    void solver_data();
    void solver();

    void solverRoundTrip_data();
    void solverRoundTrip();

    void cam16RoundTrip();
    void appThemes();
};

void TstHctScheme::everyRoleIsCovered()
{
    // The fixture lists every role of the 2021 colour spec; ColorScheme has
    // exactly those.
    QSet<QString> reference;
    // The first scheme is enough, since just the role names are collected here; the values are
    // checked in schemeRole.
    for (const auto &[name, value] : HctReference::data()["schemes"][0]["roles"].items())
        reference.insert(QString::fromStdString(name));
    const QList<QString> &ours = ColorScheme::roleNames();
    QCOMPARE(QSet<QString>(ours.begin(), ours.end()), reference);
    // The set comparison above would hide a name listed twice. Checking the length of the list
    // itself catches that.
    QCOMPARE(ours.size(), 49);
}

void TstHctScheme::roleByName()
{
    const ColorScheme s = ColorScheme::tonalSpot(QColor(0x3B, 0x5B, 0xDB), false);
    QCOMPARE(s.role(u"primary"), s.primary);
    QCOMPARE(s.role(u"onPrimaryContainer"), s.onPrimaryContainer);
    QCOMPARE(s.role(u"surfaceContainerHighest"), s.surfaceContainerHighest);
    // The lookup is case-sensitive, and an unknown name gives an invalid colour. schemeRole relies
    // on this to notice a missing role.
    QVERIFY(!s.role(u"Primary").isValid());
    QVERIFY(!s.role(u"").isValid());
    QVERIFY(!s.isDark);
    QCOMPARE(s.seed, QColor(0x3B, 0x5B, 0xDB));
}

void TstHctScheme::schemeRole_data()
{
    QTest::addColumn<QString>("seed");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<double>("contrast");
    QTest::addColumn<QString>("role");
    QTest::addColumn<uint>("expected");

    for (const auto &s : HctReference::data()["schemes"]) {
        const QString prefix = rowName(s);
        // Makes one row per role, so a wrong role is reported by name and does not hide the ones
        // after it.
        for (const auto &[name, value] : s["roles"].items()) {
            const QString role = QString::fromStdString(name);
            QTest::newRow(qPrintable(prefix + u' ' + role))
                << QString::fromStdString(s["seed"].get<std::string>()) << s["dark"].get<bool>()
                << s["contrast"].get<double>() << role << uint(argb(value));
        }
    }
}

void TstHctScheme::schemeRole()
{
    QFETCH(QString, seed);
    QFETCH(bool, dark);
    QFETCH(double, contrast);
    QFETCH(QString, role);
    QFETCH(uint, expected);

    const QColor got = schemeFor(seed, dark, contrast).role(role);
    // Comes before the comparison because an invalid QColor has black channels, and a missing role
    // would then look like a wrong black or even match a black reference.
    QVERIFY2(got.isValid(), qPrintable(role));
    QCOMPARE(got.alpha(), 255);
    const int deviation = channelDeviation(got.rgb(), expected);
    // The tolerance follows from the reference colour and not from the result, so a wrong result
    // near white cannot widen its own limit.
    QVERIFY2(deviation <= HctReference::allowedDeviation(expected),
             qPrintable(QStringLiteral("got %1, reference %2").arg(hex(got.rgb()), hex(expected))));
}

void TstHctScheme::maxDeviationAtStandardContrast()
{
    // The figure the issue asks for: the largest channel deviation over every
    // role of every contrast-0 scheme in the fixture, and for the app's seed.
    int worst = 0, worstAppSeed = 0, exact = 0, total = 0;
    for (const auto &s : HctReference::data()["schemes"]) {
        // Exact comparison is fine here, as the value is read from the file and not calculated.
        if (s["contrast"].get<double>() != 0.0)
            continue;
        const QString seed = QString::fromStdString(s["seed"].get<std::string>());
        const ColorScheme &scheme = schemeFor(seed, s["dark"].get<bool>(), 0.0);
        for (const auto &[name, value] : s["roles"].items()) {
            const int d = channelDeviation(scheme.role(QString::fromStdString(name)).rgb(), argb(value));
            worst = std::max(worst, d);
            if (seed == u"#3B5BDB")
                worstAppSeed = std::max(worstAppSeed, d);
            // The comparison counts as 1 or 0, so exact ends up as the number of roles that match
            // the reference in all three channels.
            exact += d == 0;
            ++total;
        }
    }
    // Printed before the checks so that the figures appear in the log even when a check fails.
    qInfo("contrast 0: %d role values, %d identical, max channel deviation %d (seed #3B5BDB: %d)", total, exact,
          worst, worstAppSeed);
    // Stricter than schemeRole, which accepts up to 3 units near white: at standard contrast the
    // limit is 1 for every role.
    QVERIFY(worst <= 1);
    QVERIFY(worstAppSeed <= 1);
}

void TstHctScheme::hctFromArgb_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("tone");
    for (const auto &e : HctReference::data()["hctFromArgb"]) {
        const QRgb c = argb(e["argb"]);
        QTest::newRow(qPrintable(hex(c))) << uint(c) << e["hue"].get<double>() << e["chroma"].get<double>()
                                          << e["tone"].get<double>();
    }
}

void TstHctScheme::hctFromArgb()
{
    QFETCH(uint, color);
    QFETCH(double, hue);
    QFETCH(double, chroma);
    QFETCH(double, tone);
    const Hct h = Hct::fromArgb(color);
    QVERIFY2(std::abs(h.chroma() - chroma) < 1e-4, qPrintable(QString::number(h.chroma())));
    QVERIFY2(std::abs(h.tone() - tone) < 1e-4, qPrintable(QString::number(h.tone())));
    if (chroma > 1e-3) { // the hue of a grey is noise
        double dh = std::abs(h.hue() - hue);
        // Hue is an angle, so the shorter way round counts. For 359.5 and 0.5 the plain difference
        // is 359, but the distance is 360 - 359 = 1.
        dh = std::min(dh, 360.0 - dh);
        QVERIFY2(dh < 1e-4, qPrintable(QString::number(h.hue())));
    }
    // A colour that was converted from ARGB must return exactly, without the tolerance that solved
    // colours get.
    QCOMPARE(h.toArgb(), QRgb(color));
}

void TstHctScheme::solver_data()
{
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("tone");
    QTest::addColumn<uint>("expected");
    for (const auto &e : HctReference::data()["hctSolve"]) {
        // The JSON numbers convert to double on assignment; the explicit types are what triggers
        // it, and auto would keep JSON values.
        const double h = e["hue"], c = e["chroma"], t = e["tone"];
        QTest::newRow(qPrintable(QStringLiteral("h%1 c%2 t%3").arg(h).arg(c).arg(t)))
            << h << c << t << uint(argb(e["argb"]));
    }
}

void TstHctScheme::solver()
{
    QFETCH(double, hue);
    QFETCH(double, chroma);
    QFETCH(double, tone);
    QFETCH(uint, expected);
    const QRgb got = HctSolver::solveToArgb(hue, chroma, tone);
    QCOMPARE(qAlpha(got), 255);
    QVERIFY2(channelDeviation(got, expected) <= HctReference::allowedDeviation(expected),
             qPrintable(QStringLiteral("got %1, reference %2").arg(hex(got), hex(expected))));
    // Hct::from and TonalPalette must give the very colour the solver gives, with no tolerance, so
    // all three entry points stay in step.
    QCOMPARE(Hct::from(hue, chroma, tone).toArgb(), got);
    QCOMPARE(TonalPalette(hue, chroma).tone(tone), got);
}

// Adds to the fixture's colours a grid with the channel values 8, 48, 88, 128, 168, 208 and 248,
// which makes 7 * 7 * 7 = 343 further rows.
void TstHctScheme::solverRoundTrip_data()
{
    QTest::addColumn<uint>("color");
    for (const auto &e : HctReference::data()["hctFromArgb"]) {
        const QRgb c = argb(e["argb"]);
        QTest::newRow(qPrintable(hex(c))) << uint(c);
    }
    // A spread of colours through the cube, white and black excluded.
    for (int r = 8; r < 256; r += 40)
        for (int g = 8; g < 256; g += 40)
            for (int b = 8; b < 256; b += 40)
                QTest::newRow(qPrintable(hex(qRgb(r, g, b)))) << uint(qRgb(r, g, b));
}

void TstHctScheme::solverRoundTrip()
{
    // A colour's own hue, chroma and tone are reachable by definition, so the
    // solver gives the colour back.
    QFETCH(uint, color);
    const Hct h = Hct::fromArgb(color);
    // Passes the three coordinates through the solver again instead of asking h for its stored
    // colour, which hctFromArgb already covers. One unit of deviation is allowed for rounding.
    const QRgb back = Hct::from(h.hue(), h.chroma(), h.tone()).toArgb();
    QVERIFY2(channelDeviation(back, color) <= 1, qPrintable(hex(back)));
}

void TstHctScheme::cam16RoundTrip()
{
    for (QRgb c : {0xFF3B5BDBu, 0xFFB25E00u, 0xFF2E7D32u, 0xFF123456u, 0xFFFF0000u, 0xFF808080u}) {
        const Cam16 cam = Cam16::fromArgb(c);
        // J, chroma and hue are enough to rebuild the colour exactly after rounding to eight bits.
        QCOMPARE(Cam16::fromJch(cam.j(), cam.chroma(), cam.hue()).toArgb(), c);
        const Cam16 again = Cam16::fromJch(cam.j(), cam.chroma(), cam.hue());
        // Fromjch receives neither q, m nor s and has to derive them, so they are compared with
        // the values that fromArgb calculated.
        QVERIFY(std::abs(again.q() - cam.q()) < 1e-9);
        QVERIFY(std::abs(again.m() - cam.m()) < 1e-9);
        QVERIFY(std::abs(again.s() - cam.s()) < 1e-9);
    }
    // White under the standard conditions has J 100.
    QVERIFY(std::abs(Cam16::fromXyz(ColorMath::whitePointD65).j() - 100.0) < 1e-9);
}

void TstHctScheme::appThemes()
{
    // Both app themes grow from the same seed and differ in brightness alone. Changing the seed
    // here means changing the first swatch expectations as well if the two are to stay equal.
    QCOMPARE(AppThemes::scheme(AppTheme::Light), ColorScheme::tonalSpot(QColor(0x3B, 0x5B, 0xDB), false));
    QCOMPARE(AppThemes::scheme(AppTheme::Dark), ColorScheme::tonalSpot(QColor(0x3B, 0x5B, 0xDB), true));
    QVERIFY(AppThemes::scheme(AppTheme::Dark).isDark);
    QCOMPARE(AppThemes::switchDurationMs, 200);
}

QTEST_GUILESS_MAIN(TstHctScheme)
#include "tst_hct_scheme.moc"

// Hex colour text, the category palette and its cache, swatches.

#include "hct_reference.h"

#include "core/theme/app_theme.h"
#include "core/theme/category_palette.h"
#include "core/theme/category_swatches.h"
#include "core/theme/grouped_surfaces.h"
#include "core/theme/hct.h"
#include "core/theme/semantic_colors.h"
#include "core/utils/color_text.h"

#include <QObject>
#include <QSet>
#include <QTest>

using HctReference::argb;
using HctReference::channelDeviation;
using HctReference::hex;

Q_DECLARE_METATYPE(std::optional<QColor>)

namespace {

// Built on the first call and kept for the whole run. Returning a reference to a static lets
// neutralPalette take its address and lets every test use the same scheme without rebuilding it.
const ColorScheme &lightScheme()
{
    static const ColorScheme s = AppThemes::scheme(AppTheme::Light);
    return s;
}

// Works like lightScheme; the two are separate objects, so a test can hold references to both at
// once.
const ColorScheme &darkScheme()
{
    static const ColorScheme s = AppThemes::scheme(AppTheme::Dark);
    return s;
}

} // namespace

// Compares colour parsing, palettes and the palette cache with fixed values, with reference data
// and with one another. Each cache test creates its own cache, so sizes and miss counts start from
// zero and do not depend on the order of the slots.
class TstCategoryPalette : public QObject {
    Q_OBJECT

private slots:
    void hexToColor_data();
    void hexToColor();
    void colorToHex_data();
    void colorToHex();

    void swatches();

    void paletteTones_data();
    void paletteTones();
    void chromaIsLimited();
    void colourIsMadeOpaque();
    void neutralPalette();
    void fromHexFallsBackToNeutral_data();
    void fromHexFallsBackToNeutral();

    void cacheHitsAndKeys();
    void cacheHolds128ThenEmpties();
    void cacheSkipsNeutral();
};

void TstCategoryPalette::hexToColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parses");
    // Written as 0xAARRGGBB. It is compared just for rows that parse, so the zero in the rejected
    // rows is filler.
    QTest::addColumn<uint>("value");

    // The six-digit spellings carry no alpha, so they must come out with the alpha FF that the
    // eight-digit ones state.
    const uint swatch = 0xFF3B5BDB;
    // The spec's own edge cases: three spellings, blanks around.
    QTest::newRow("#3B5BDB") << "#3B5BDB" << true << swatch;
    QTest::newRow("#3b5bdb") << "#3b5bdb" << true << swatch;
    QTest::newRow("3B5BDB") << "3B5BDB" << true << swatch;
    QTest::newRow("3b5bdb") << "3b5bdb" << true << swatch;
    QTest::newRow("#FF3B5BDB") << "#FF3B5BDB" << true << swatch;
    QTest::newRow("ff3b5bdb") << "ff3b5bdb" << true << swatch;
    QTest::newRow("mixed case") << "#Ff3B5bDb" << true << swatch;
    QTest::newRow("blanks around #FF3B5BDB") << "  #FF3B5BDB  " << true << swatch;
    QTest::newRow("blanks around #3b5bdb") << "\t#3b5bdb\n" << true << swatch;
    QTest::newRow("blanks around 3B5BDB") << " 3B5BDB " << true << swatch;
    // Eight digits keep their alpha.
    QTest::newRow("#12345678") << "#12345678" << true << 0x12345678u;
    // Fully transparent black is a valid colour with value zero. That is why success is reported
    // through the optional and not through the value.
    QTest::newRow("#00000000") << "#00000000" << true << 0x00000000u;
    // Eight digits are read with alpha first: alpha 3B, red 5B, green DB, blue 00. The last pair
    // is not alpha, unlike in CSS.
    QTest::newRow("#3B5BDB00") << "#3B5BDB00" << true << 0x3B5BDB00u;
    QTest::newRow("#000000") << "#000000" << true << 0xFF000000u;
    QTest::newRow("#ffffff") << "#ffffff" << true << 0xFFFFFFFFu;
    // Anything else gives no colour.
    QTest::newRow("empty") << "" << false << 0u;
    QTest::newRow("blanks") << "   " << false << 0u;
    QTest::newRow("#") << "#" << false << 0u;
    // Three-digit shorthand is refused, with the # and without it.
    QTest::newRow("#abc") << "#abc" << false << 0u;
    QTest::newRow("abc") << "abc" << false << 0u;
    QTest::newRow("zzz") << "zzz" << false << 0u;
    QTest::newRow("five digits") << "#3B5BD" << false << 0u;
    QTest::newRow("seven digits") << "#3B5BDB0" << false << 0u;
    QTest::newRow("nine digits") << "#FF3B5BDB0" << false << 0u;
    QTest::newRow("ten digits") << "#FF3B5BDBFF" << false << 0u;
    QTest::newRow("non-hex letter") << "#3B5BDG" << false << 0u;
    QTest::newRow("non-hex letter, 8") << "#FF3B5BDX" << false << 0u;
    // At most one # is taken off; the second one counts as a character that is not a digit.
    QTest::newRow("two #") << "##3B5BDB" << false << 0u;
    QTest::newRow("blank after #") << "# 3B5BDB" << false << 0u;
    QTest::newRow("inner blank") << "#3B5 BDB" << false << 0u;
    // This is exactly eight characters long, so a length check lets it through. Number parsers for
    // base 16 often accept the 0x, which is why the characters themselves must be checked.
    QTest::newRow("0x prefix") << "0x3B5BDB" << false << 0u;
    // Here too the sign and seven digits make eight characters, and a signed number parser would
    // take them.
    QTest::newRow("plus sign") << "+3B5BDB0" << false << 0u;
    QTest::newRow("minus sign") << "-3B5BDB0" << false << 0u;
    QTest::newRow("trailing #") << "3B5BDB#" << false << 0u;
    QTest::newRow("colour name") << "red" << false << 0u;
    // The text has the right number of characters for a colour, so it is refused because its
    // digits are not ASCII.
    QTest::newRow("full-width digits") << QString::fromUtf8("\xef\xbc\x93\xef\xbc\xa2\xef\xbc\x95\xef\xbc\xa2\xef\xbc\xa4\xef\xbc\xa2")
                                       << false << 0u;
}

// Checks presence first and the value second. QCOMPARE leaves the function on failure, so the
// optional is dereferenced after it is known to hold a colour.
void TstCategoryPalette::hexToColor()
{
    QFETCH(QString, text);
    QFETCH(bool, parses);
    QFETCH(uint, value);
    const std::optional<QColor> c = ::hexToColor(text);
    QCOMPARE(c.has_value(), parses);
    if (parses) {
        QVERIFY(c->isValid());
        QCOMPARE(c->rgba(), QRgb(value));
    }
}

void TstCategoryPalette::colorToHex_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("first swatch") << QColor(0x3B, 0x5B, 0xDB) << "#FF3B5BDB";
    QTest::newRow("transparent black") << QColor(0, 0, 0, 0) << "#00000000";
    // Every channel is below 0x10, so each needs its leading zero; without padding the text would
    // be ABCD.
    QTest::newRow("zero padded") << QColor::fromRgba(0x0A0B0C0D) << "#0A0B0C0D";
    QTest::newRow("white") << QColor(Qt::white) << "#FFFFFFFF";
    QTest::newRow("half alpha") << QColor::fromRgba(0x80ABCDEF) << "#80ABCDEF";
}

void TstCategoryPalette::colorToHex()
{
    QFETCH(QColor, color);
    QFETCH(QString, text);
    QCOMPARE(::colorToHex(color), text);
    // Whatever colorToHex writes must be readable by hexToColor, with the alpha kept. Comparing
    // rgba() and not rgb() is what covers the alpha.
    QCOMPARE(::hexToColor(text)->rgba(), color.rgba());
}

void TstCategoryPalette::swatches()
{
    const QList<QColor> colors = CategoryColorSwatches::colors();
    QCOMPARE(colors.size(), 17);
    QCOMPARE(::colorToHex(colors.first()), QStringLiteral("#FF3B5BDB"));
    QCOMPARE(::colorToHex(colors.last()), QStringLiteral("#FF495057"));
    // Index 8 is the middle of the 17 entries. Together with the first and the last it pins the
    // order, not just the content.
    QCOMPARE(::colorToHex(colors[8]), QStringLiteral("#FFC77400"));
    // Collects the values so that a colour listed twice shows up as a size below 17.
    QSet<QRgb> distinct;
    for (const QColor &c : colors) {
        QCOMPARE(c.alpha(), 255);
        distinct.insert(c.rgba());
        QCOMPARE(::hexToColor(::colorToHex(c))->rgba(), c.rgba());
    }
    QCOMPARE(distinct.size(), 17);
    // The reference fixture lists the same swatches in the same order.
    const auto &ref = HctReference::data()["categoryTones"];
    // Must come before the loop, which indexes both lists up to 16.
    QCOMPARE(int(ref.size()), 17);
    for (int i = 0; i < 17; ++i)
        QCOMPARE(colors[i].rgb(), argb(ref[i]["color"]));
}

void TstCategoryPalette::paletteTones_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<uint>("container");
    QTest::addColumn<uint>("accent");
    for (const auto &e : HctReference::data()["categoryTones"]) {
        const QRgb c = argb(e["color"]);
        const auto &t = e["tones"];
        // Tones are looked up by their number as text. A light scheme uses 90 for the container
        // and 40 for the accent; a dark one uses 30 and 80.
        QTest::newRow(qPrintable(hex(c) + QStringLiteral(" light"))) << QColor::fromRgb(c) << false << uint(argb(t["90"]))
                                                      << uint(argb(t["40"]));
        QTest::newRow(qPrintable(hex(c) + QStringLiteral(" dark"))) << QColor::fromRgb(c) << true << uint(argb(t["30"]))
                                                     << uint(argb(t["80"]));
    }
}

void TstCategoryPalette::paletteTones()
{
    QFETCH(QColor, color);
    QFETCH(bool, dark);
    QFETCH(uint, container);
    QFETCH(uint, accent);
    const ColorScheme &scheme = dark ? darkScheme() : lightScheme();
    const CategoryPalette p = CategoryPalette::of(color, scheme);
    // One unit per channel is tolerated against the reference. The alpha is checked separately
    // below, since channelDeviation ignores it.
    QVERIFY2(channelDeviation(p.container.rgb(), container) <= 1, qPrintable(hex(p.container.rgb())));
    QVERIFY2(channelDeviation(p.accent.rgb(), accent) <= 1, qPrintable(hex(p.accent.rgb())));
    QCOMPARE(p.container.alpha(), 255);
    QCOMPARE(p.accent.alpha(), 255);

    // The category tones: 90/40 light, 30/80 dark.
    QVERIFY(std::abs(Hct::fromColor(p.container).tone() - (dark ? 30 : 90)) < 0.5);
    // Rounding a colour to eight bits per channel shifts its tone slightly, hence the slack of
    // half a tone.
    QVERIFY(std::abs(Hct::fromColor(p.accent).tone() - (dark ? 80 : 40)) < 0.5);

    // The tint is the accent at 10 % (light) or 12 % (dark) over the grouped canvas.
    const QColor canvas = GroupedSurfaces::of(scheme).groupedCanvas;
    // Must match the opacity the palette uses for the tint, because the expected channels below
    // are computed from it and compared exactly.
    const double opacity = dark ? 0.12 : 0.10;
    QCOMPARE(p.tint.alpha(), 255);
    // Blends linearly and rounds to the nearest integer. With canvas 240, accent 40 and opacity
    // 0.10 the result is 240 - 20 = 220; with 20, 180 and 0.12 it is 39.2, so 39.
    const auto expectChannel = [&](int canvasChannel, int accentChannel) {
        return int(std::lround(canvasChannel + (accentChannel - canvasChannel) * opacity));
    };
    QCOMPARE(p.tint.red(), expectChannel(canvas.red(), p.accent.red()));
    QCOMPARE(p.tint.green(), expectChannel(canvas.green(), p.accent.green()));
    QCOMPARE(p.tint.blue(), expectChannel(canvas.blue(), p.accent.blue()));

    // Going through text must lead to the same palette as passing the colour directly.
    QCOMPARE(CategoryPalette::fromHex(::colorToHex(color), scheme), p);
}

void TstCategoryPalette::chromaIsLimited()
{
    // Saturated colours are held to chroma 48; quiet ones keep theirs.
    for (const QColor &c : {QColor(0xE0, 0x31, 0x31), QColor(0xFF, 0x00, 0xFF), QColor(0x00, 0xFF, 0x00)}) {
        // Makes sure the input really is above the limit; otherwise the check below would hold
        // without any limiting.
        QVERIFY(Hct::fromColor(c).chroma() > 60);
        const CategoryPalette p = CategoryPalette::of(c, lightScheme());
        // The bound is a little above 48 because the accent is rounded to eight bits per channel,
        // which moves its chroma.
        QVERIFY2(Hct::fromColor(p.accent).chroma() < 48.5, qPrintable(QString::number(Hct::fromColor(p.accent).chroma())));
    }
    // This is the last swatch, a quiet colour that the limit must leave alone.
    const QColor grey(0x49, 0x50, 0x57);
    const double chroma = Hct::fromColor(grey).chroma();
    const CategoryPalette p = CategoryPalette::of(grey, lightScheme());
    QVERIFY(std::abs(Hct::fromColor(p.accent).chroma() - chroma) < 0.5);
}

void TstCategoryPalette::colourIsMadeOpaque()
{
    const CategoryPalette opaque = CategoryPalette::of(QColor(0x3B, 0x5B, 0xDB), lightScheme());
    // Even alpha 0 gives the full palette: the alpha is ignored, and a transparent colour is not
    // treated as a missing one.
    QCOMPARE(CategoryPalette::of(QColor::fromRgba(0x003B5BDB), lightScheme()), opaque);
    QCOMPARE(CategoryPalette::of(QColor::fromRgba(0x803B5BDB), lightScheme()), opaque);
    QCOMPARE(CategoryPalette::fromHex(u"#123B5BDB", lightScheme()), opaque);
    QCOMPARE(CategoryPalette::fromHex(u"  3b5bdb ", lightScheme()), opaque);
}

void TstCategoryPalette::neutralPalette()
{
    // Uses pointers because an initializer list cannot hold references, and copying the schemes
    // would be needless.
    for (const ColorScheme *s : {&lightScheme(), &darkScheme()}) {
        const CategoryPalette n = CategoryPalette::neutral(*s);
        QCOMPARE(n.container, s->surfaceContainerHigh);
        QCOMPARE(n.accent, s->onSurfaceVariant);
        QCOMPARE(n.tint, GroupedSurfaces::of(*s).groupedCanvas);
        QCOMPARE(CategoryPalette::of(std::nullopt, *s), n);
        // An invalid QColor counts as no colour, just like an empty optional, and does not turn
        // into black.
        QCOMPARE(CategoryPalette::of(QColor(), *s), n);
    }
    // The loop compares the tint with the grouped canvas; these two lines pin which scheme role
    // that canvas is. Light and dark use different roles.
    QCOMPARE(CategoryPalette::neutral(lightScheme()).tint, lightScheme().surfaceContainerLow);
    QCOMPARE(CategoryPalette::neutral(darkScheme()).tint, darkScheme().surface);
}

void TstCategoryPalette::fromHexFallsBackToNeutral_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("null") << QString();
    QTest::newRow("zzz") << "zzz";
    QTest::newRow("#abc") << "#abc";
    QTest::newRow("five digits") << "#3B5BD";
    QTest::newRow("non-hex letter") << "#3B5BDG";
}

// Text that hexToColor refuses must lead to the neutral palette of the given scheme, both directly
// and through the cache.
void TstCategoryPalette::fromHexFallsBackToNeutral()
{
    QFETCH(QString, text);
    QCOMPARE(CategoryPalette::fromHex(text, lightScheme()), CategoryPalette::neutral(lightScheme()));
    QCOMPARE(CategoryPalette::fromHex(text, darkScheme()), CategoryPalette::neutral(darkScheme()));
    CategoryPaletteCache cache;
    QCOMPARE(cache.fromHex(text, darkScheme()), CategoryPalette::neutral(darkScheme()));
}

void TstCategoryPalette::cacheHitsAndKeys()
{
    CategoryPaletteCache cache;
    const QColor blue(0x3B, 0x5B, 0xDB);
    // Kept as a copy, so the later comparisons do not depend on what the cache still holds.
    const CategoryPalette first = cache.of(blue, lightScheme());
    QCOMPARE(first, CategoryPalette::of(blue, lightScheme()));
    QCOMPARE(cache.size(), 1);
    QCOMPARE(cache.misses(), 1);

    // Same opaque colour, however spelled: a hit.
    QCOMPARE(cache.of(QColor::fromRgba(0x403B5BDB), lightScheme()), first);
    // The key is built from the parsed, opaque colour and not from the text, so another spelling
    // finds the same entry.
    QCOMPARE(cache.fromHex(u"#3b5bdb", lightScheme()), first);
    QCOMPARE(cache.misses(), 1);
    QCOMPARE(cache.size(), 1);

    // Dark is a different key.
    QCOMPARE(cache.of(blue, darkScheme()), CategoryPalette::of(blue, darkScheme()));
    QCOMPARE(cache.size(), 2);

    // So is a different grouped canvas (a scheme from another seed).
    const ColorScheme other = ColorScheme::tonalSpot(QColor(0xB2, 0x5E, 0x00), false);
    // Guards the next step: if both canvases were equal, the lookup below could be a hit and would
    // prove nothing about the key.
    QVERIFY(GroupedSurfaces::of(other).groupedCanvas != GroupedSurfaces::of(lightScheme()).groupedCanvas);
    QCOMPARE(cache.of(blue, other), CategoryPalette::of(blue, other));
    QCOMPARE(cache.size(), 3);
    // One miss each for blue in light, in dark and in the other scheme; the two hits in between
    // added none.
    QCOMPARE(cache.misses(), 3);

    cache.clear();
    QCOMPARE(cache.size(), 0);
}

void TstCategoryPalette::cacheHolds128ThenEmpties()
{
    CategoryPaletteCache cache;
    QCOMPARE(CategoryPaletteCache::capacity, 128);
    // Red equals i, so the colours for 0 to 128 are all distinct. The mask keeps blue within a
    // channel: for 128, 896 & 0xFF is 128, which gives (128, 127, 128).
    const auto colour = [](int i) { return QColor::fromRgb(qRgb(i, 255 - i, (i * 7) & 0xFF)); };

    for (int i = 0; i < 127; ++i)
        cache.of(colour(i), lightScheme());
    QCOMPARE(cache.size(), 127);
    // The 128th insertion finds 127 entries, not more: it is added.
    cache.of(colour(127), lightScheme());
    QCOMPARE(cache.size(), 128);
    QCOMPARE(cache.misses(), 128);
    // Hits do not insert.
    cache.of(colour(0), lightScheme());
    cache.of(colour(127), lightScheme());
    QCOMPARE(cache.size(), 128);
    QCOMPARE(cache.misses(), 128);

    // The 129th distinct colour finds 128: everything goes, then it is added.
    const CategoryPalette p = cache.of(colour(128), lightScheme());
    QCOMPARE(p, CategoryPalette::of(colour(128), lightScheme()));
    // The whole cache is emptied rather than one old entry dropped, so just the new colour
    // remains.
    QCOMPARE(cache.size(), 1);
    QCOMPARE(cache.misses(), 129);
    // An earlier colour is computed again.
    cache.of(colour(0), lightScheme());
    // Colour 0 was a hit before the emptying; now it costs one more miss, 130 after 129.
    QCOMPARE(cache.misses(), 130);
    QCOMPARE(cache.size(), 2);
}

// Input without a usable colour gets the neutral palette without touching the cache: nothing is
// stored, no miss is counted, and no room is taken from real colours.
void TstCategoryPalette::cacheSkipsNeutral()
{
    CategoryPaletteCache cache;
    cache.of(std::nullopt, lightScheme());
    cache.fromHex(u"zzz", lightScheme());
    cache.of(QColor(), darkScheme());
    QCOMPARE(cache.size(), 0);
    QCOMPARE(cache.misses(), 0);
}

// Creates a core application without a GUI, which is enough because QColor values need no window
// system.
QTEST_GUILESS_MAIN(TstCategoryPalette)
#include "tst_category_palette.moc"

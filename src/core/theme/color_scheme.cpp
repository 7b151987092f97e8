#include "core/theme/color_scheme.h"

#include "core/theme/color_math.h"
#include "core/theme/hct.h"
#include "core/theme/tonal_palette.h"

#include <algorithm>
#include <array>
#include <cmath>

// The tonal-spot scheme of the Material 3 colour system (2021 colour spec).
//
// Each role takes a tone from one of six tonal palettes built from the seed's
// hue. Its tone starts from a fixed value per brightness and is then moved
// only as far as needed to keep the role's minimum contrast against the role
// it is drawn on, and, for the pairs of a colour and its container (or the
// two "fixed" shades), to keep the pair a set number of tones apart. At the
// standard contrast level no move is needed for this scheme; the rules make
// the other contrast levels work and keep the tones safe for any seed.

namespace {

enum class Role {
#define QUILLBOX_ROLE_ENUM(name) name,
    QUILLBOX_COLOR_ROLES(QUILLBOX_ROLE_ENUM)
#undef QUILLBOX_ROLE_ENUM
    Count,
    // Not roles: "the surface that stands out most" (dim in light schemes,
    // bright in dark ones), and "none".
    HighestSurface,
    None,
};
constexpr int kRoleCount = static_cast<int>(Role::Count);
constexpr int index(Role r) { return static_cast<int>(r); }

enum class Palette { Primary, Secondary, Tertiary, Neutral, NeutralVariant, Error };

// A value that follows the contrast level: given at levels -1, 0, 0.5 and 1,
// linear in between, constant beyond.
struct ContrastCurve {
    double reduced = 0, standard = 0, medium = 0, high = 0;

    double at(double level) const
    {
        const auto lerp = [](double a, double b, double f) { return a + (b - a) * f; };
        if (level <= -1.0)
            return reduced;
        if (level < 0.0)
            return lerp(reduced, standard, level + 1.0);
        if (level < 0.5)
            return lerp(standard, medium, level / 0.5);
        if (level < 1.0)
            return lerp(medium, high, (level - 0.5) / 0.5);
        return high;
    }
};

constexpr ContrastCurve constant(double v) { return {v, v, v, v}; }

// How the two roles of a pair are ordered: "nearer" puts the first role
// nearer the surface's tone; "lighter" makes the first role the lighter one.
enum class Polarity { Nearer, Farther, Lighter, Darker };

struct TonePair {
    Role first = Role::None;
    Role second = Role::None;
    double delta = 0;
    Polarity polarity = Polarity::Nearer;
    bool stayTogether = false; // both leave the 50..59 band together
};

struct RoleSpec {
    Palette palette = Palette::Neutral;
    ContrastCurve lightTone;
    ContrastCurve darkTone;
    bool isBackground = false;   // drawn behind other roles
    Role background = Role::None; // what the role must stand out against
    Role secondBackground = Role::None;
    ContrastCurve minContrast;   // contrast ratio needed against the background
    TonePair pair;
};

// Contrast ratios in use.
constexpr ContrastCurve kText{4.5, 7, 11, 21};          // text on a surface
constexpr ContrastCurve kAccent{3, 4.5, 7, 7};          // accents and their inverses
constexpr ContrastCurve kContainer{1, 1, 3, 4.5};       // containers, fixed shades
constexpr ContrastCurve kOnContainer{3, 4.5, 7, 11};    // text on containers

std::array<RoleSpec, kRoleCount> makeSpecs()
{
    std::array<RoleSpec, kRoleCount> s{};
    auto set = [&s](Role r, RoleSpec spec) { s[index(r)] = spec; };
    const auto HS = Role::HighestSurface;

    // Surfaces (neutral palettes).
    set(Role::background, {.palette = Palette::Neutral, .lightTone = constant(98), .darkTone = constant(6),
                           .isBackground = true});
    set(Role::onBackground, {.palette = Palette::Neutral, .lightTone = constant(10), .darkTone = constant(90),
                             .background = Role::background, .minContrast = {3, 3, 4.5, 7}});
    set(Role::surface, {.palette = Palette::Neutral, .lightTone = constant(98), .darkTone = constant(6),
                        .isBackground = true});
    set(Role::surfaceDim, {.palette = Palette::Neutral, .lightTone = {87, 87, 80, 75}, .darkTone = constant(6),
                           .isBackground = true});
    set(Role::surfaceBright, {.palette = Palette::Neutral, .lightTone = constant(98), .darkTone = {24, 24, 29, 34},
                              .isBackground = true});
    set(Role::surfaceContainerLowest, {.palette = Palette::Neutral, .lightTone = constant(100),
                                       .darkTone = {4, 4, 2, 0}, .isBackground = true});
    set(Role::surfaceContainerLow, {.palette = Palette::Neutral, .lightTone = {96, 96, 96, 95},
                                    .darkTone = {10, 10, 11, 12}, .isBackground = true});
    set(Role::surfaceContainer, {.palette = Palette::Neutral, .lightTone = {94, 94, 92, 90},
                                 .darkTone = {12, 12, 16, 20}, .isBackground = true});
    set(Role::surfaceContainerHigh, {.palette = Palette::Neutral, .lightTone = {92, 92, 88, 85},
                                     .darkTone = {17, 17, 21, 25}, .isBackground = true});
    set(Role::surfaceContainerHighest, {.palette = Palette::Neutral, .lightTone = {90, 90, 84, 80},
                                        .darkTone = {22, 22, 26, 30}, .isBackground = true});
    set(Role::onSurface, {.palette = Palette::Neutral, .lightTone = constant(10), .darkTone = constant(90),
                          .background = HS, .minContrast = kText});
    set(Role::surfaceVariant, {.palette = Palette::NeutralVariant, .lightTone = constant(90),
                               .darkTone = constant(30), .isBackground = true});
    set(Role::onSurfaceVariant, {.palette = Palette::NeutralVariant, .lightTone = constant(30),
                                 .darkTone = constant(80), .background = HS, .minContrast = kOnContainer});
    set(Role::inverseSurface, {.palette = Palette::Neutral, .lightTone = constant(20), .darkTone = constant(90),
                               .isBackground = true});
    set(Role::inverseOnSurface, {.palette = Palette::Neutral, .lightTone = constant(95), .darkTone = constant(20),
                                 .background = Role::inverseSurface, .minContrast = kText});
    set(Role::outline, {.palette = Palette::NeutralVariant, .lightTone = constant(50), .darkTone = constant(60),
                        .background = HS, .minContrast = {1.5, 3, 4.5, 7}});
    set(Role::outlineVariant, {.palette = Palette::NeutralVariant, .lightTone = constant(80),
                               .darkTone = constant(30), .background = HS, .minContrast = kContainer});
    set(Role::shadow, {.palette = Palette::Neutral, .lightTone = constant(0), .darkTone = constant(0)});
    set(Role::scrim, {.palette = Palette::Neutral, .lightTone = constant(0), .darkTone = constant(0)});
    set(Role::surfaceTint, {.palette = Palette::Primary, .lightTone = constant(40), .darkTone = constant(80),
                            .isBackground = true});

    // Accent groups: colour, on-colour, container, on-container.
    struct Group {
        Palette palette;
        Role color, onColor, container, onContainer;
    };
    for (const Group &g : {Group{Palette::Primary, Role::primary, Role::onPrimary, Role::primaryContainer,
                                 Role::onPrimaryContainer},
                           Group{Palette::Secondary, Role::secondary, Role::onSecondary, Role::secondaryContainer,
                                 Role::onSecondaryContainer},
                           Group{Palette::Tertiary, Role::tertiary, Role::onTertiary, Role::tertiaryContainer,
                                 Role::onTertiaryContainer},
                           Group{Palette::Error, Role::error, Role::onError, Role::errorContainer,
                                 Role::onErrorContainer}}) {
        const TonePair pair{g.container, g.color, 10, Polarity::Nearer, false};
        set(g.color, {.palette = g.palette, .lightTone = constant(40), .darkTone = constant(80),
                      .isBackground = true, .background = HS, .minContrast = kAccent, .pair = pair});
        set(g.onColor, {.palette = g.palette, .lightTone = constant(100), .darkTone = constant(20),
                        .background = g.color, .minContrast = kText});
        set(g.container, {.palette = g.palette, .lightTone = constant(90), .darkTone = constant(30),
                          .isBackground = true, .background = HS, .minContrast = kContainer, .pair = pair});
        set(g.onContainer, {.palette = g.palette, .lightTone = constant(30), .darkTone = constant(90),
                            .background = g.container, .minContrast = kOnContainer});
    }
    set(Role::inversePrimary, {.palette = Palette::Primary, .lightTone = constant(80), .darkTone = constant(40),
                               .background = Role::inverseSurface, .minContrast = kAccent});

    // Fixed shades: the same tones in both brightnesses.
    struct Fixed {
        Palette palette;
        Role fixed, fixedDim, onFixed, onFixedVariant;
    };
    for (const Fixed &f : {Fixed{Palette::Primary, Role::primaryFixed, Role::primaryFixedDim, Role::onPrimaryFixed,
                                 Role::onPrimaryFixedVariant},
                           Fixed{Palette::Secondary, Role::secondaryFixed, Role::secondaryFixedDim,
                                 Role::onSecondaryFixed, Role::onSecondaryFixedVariant},
                           Fixed{Palette::Tertiary, Role::tertiaryFixed, Role::tertiaryFixedDim,
                                 Role::onTertiaryFixed, Role::onTertiaryFixedVariant}}) {
        const TonePair pair{f.fixed, f.fixedDim, 10, Polarity::Lighter, true};
        set(f.fixed, {.palette = f.palette, .lightTone = constant(90), .darkTone = constant(90),
                      .isBackground = true, .background = HS, .minContrast = kContainer, .pair = pair});
        set(f.fixedDim, {.palette = f.palette, .lightTone = constant(80), .darkTone = constant(80),
                         .isBackground = true, .background = HS, .minContrast = kContainer, .pair = pair});
        set(f.onFixed, {.palette = f.palette, .lightTone = constant(10), .darkTone = constant(10),
                        .background = f.fixedDim, .secondBackground = f.fixed, .minContrast = kText});
        set(f.onFixedVariant, {.palette = f.palette, .lightTone = constant(30), .darkTone = constant(30),
                               .background = f.fixedDim, .secondBackground = f.fixed,
                               .minContrast = kOnContainer});
    }
    return s;
}

const std::array<RoleSpec, kRoleCount> &specs()
{
    static const std::array<RoleSpec, kRoleCount> table = makeSpecs();
    return table;
}

// Light text reads better on tones below 60 (rounded).
bool prefersLightForeground(double tone) { return std::round(tone) < 60.0; }

// The tone nearest the preferred side of `background` that reaches `ratio`,
// or the side that comes closer when neither reaches it.
double foregroundTone(double background, double ratio)
{
    const double light = ToneContrast::lighterUnsafe(background, ratio);
    const double dark = ToneContrast::darkerUnsafe(background, ratio);
    const double lightRatio = ToneContrast::ratioOfTones(light, background);
    const double darkRatio = ToneContrast::ratioOfTones(dark, background);
    if (prefersLightForeground(background)) {
        const bool bothFailAlike = std::abs(lightRatio - darkRatio) < 0.1 && lightRatio < ratio && darkRatio < ratio;
        return (lightRatio >= ratio || lightRatio >= darkRatio || bothFailAlike) ? light : dark;
    }
    return (darkRatio >= ratio || darkRatio >= lightRatio) ? dark : light;
}

// Resolves the tone of every role for one brightness and contrast level,
// each at most once.
class ToneResolver {
public:
    ToneResolver(bool dark, double contrast) : m_dark(dark), m_contrast(contrast) { m_known.fill(false); }

    double tone(Role r)
    {
        r = concrete(r);
        const int i = index(r);
        if (!m_known[i]) {
            m_tones[i] = spec(r).pair.first != Role::None ? pairTone(r) : singleTone(r);
            m_known[i] = true;
        }
        return m_tones[i];
    }

private:
    Role concrete(Role r) const
    {
        if (r == Role::HighestSurface)
            return m_dark ? Role::surfaceBright : Role::surfaceDim;
        return r;
    }
    static const RoleSpec &spec(Role r) { return specs()[index(r)]; }
    double startTone(Role r) const { return (m_dark ? spec(r).darkTone : spec(r).lightTone).at(m_contrast); }
    double needed(Role r) const { return spec(r).minContrast.at(m_contrast); }
    bool reducing() const { return m_contrast < 0.0; }

    // A role on its own: raise its contrast against the background if it
    // falls short; a background role also leaves the 50..59 band, where
    // neither light nor dark text reads well on it.
    double singleTone(Role r)
    {
        const RoleSpec &s = spec(r);
        double t = startTone(r);
        if (s.background == Role::None)
            return t;
        const double bg = tone(s.background);
        const double ratio = needed(r);
        if (ToneContrast::ratioOfTones(bg, t) < ratio || reducing())
            t = foregroundTone(bg, ratio);
        if (s.isBackground && t >= 50.0 && t < 60.0)
            t = ToneContrast::ratioOfTones(49.0, bg) >= ratio ? 49.0 : 60.0;
        if (s.secondBackground == Role::None)
            return t;

        // On two backgrounds: reach the ratio against both.
        const double bg2 = tone(s.secondBackground);
        const double upper = std::max(bg, bg2);
        const double lower = std::min(bg, bg2);
        if (ToneContrast::ratioOfTones(upper, t) >= ratio && ToneContrast::ratioOfTones(lower, t) >= ratio)
            return t;
        const double light = ToneContrast::lighter(upper, ratio);
        const double dark = ToneContrast::darker(lower, ratio);
        if (prefersLightForeground(bg) || prefersLightForeground(bg2))
            return light < 0.0 ? 100.0 : light;
        if ((light >= 0.0) != (dark >= 0.0))
            return light >= 0.0 ? light : dark;
        return dark < 0.0 ? 0.0 : dark;
    }

    // A role of a pair: both roles first reach their own contrast against
    // the background, then the one farther from the surface moves away (or,
    // at the end of the scale, the nearer one moves back) until they are
    // `delta` tones apart, and neither sits in the 50..59 band.
    double pairTone(Role r)
    {
        const RoleSpec &s = spec(r);
        const TonePair &p = s.pair;
        const bool firstIsNearer = p.polarity == Polarity::Nearer || (p.polarity == Polarity::Lighter && !m_dark)
            || (p.polarity == Polarity::Darker && m_dark);
        const Role nearer = firstIsNearer ? p.first : p.second;
        const Role farther = firstIsNearer ? p.second : p.first;
        // Away from the surface: darker in light schemes, lighter in dark ones.
        const double away = m_dark ? 1.0 : -1.0;

        double n = startTone(nearer);
        double f = startTone(farther);
        if (s.background != Role::None) {
            const double bg = tone(s.background);
            if (ToneContrast::ratioOfTones(bg, n) < needed(nearer) || reducing())
                n = foregroundTone(bg, needed(nearer));
            if (ToneContrast::ratioOfTones(bg, f) < needed(farther) || reducing())
                f = foregroundTone(bg, needed(farther));
        }

        if ((f - n) * away < p.delta) {
            f = std::clamp(n + p.delta * away, 0.0, 100.0);
            if ((f - n) * away < p.delta)
                n = std::clamp(f - p.delta * away, 0.0, 100.0);
        }

        const auto leaveBandTogether = [&] {
            n = m_dark ? 60.0 : 49.0;
            f = m_dark ? std::max(f, n + p.delta * away) : std::min(f, n + p.delta * away);
        };
        if (n >= 50.0 && n < 60.0) {
            leaveBandTogether();
        } else if (f >= 50.0 && f < 60.0) {
            if (p.stayTogether)
                leaveBandTogether();
            else
                f = m_dark ? 60.0 : 49.0;
        }
        return r == nearer ? n : f;
    }

    bool m_dark;
    double m_contrast;
    std::array<double, kRoleCount> m_tones{};
    std::array<bool, kRoleCount> m_known{};
};

} // namespace

ColorScheme ColorScheme::tonalSpot(const QColor &seed, bool isDark, double contrastLevel)
{
    const Hct source = Hct::fromArgb(seed.rgb());
    const double hue = source.hue();
    const TonalPalette palettes[] = {
        TonalPalette(hue, 36.0),                                      // primary
        TonalPalette(hue, 16.0),                                      // secondary
        TonalPalette(ColorMath::sanitizeDegrees(hue + 60.0), 24.0),   // tertiary
        TonalPalette(hue, 6.0),                                       // neutral
        TonalPalette(hue, 8.0),                                       // neutral variant
        TonalPalette(25.0, 84.0),                                     // error
    };

    ToneResolver resolver(isDark, contrastLevel);
    const auto colourOf = [&](Role r) {
        const TonalPalette &palette = palettes[static_cast<int>(specs()[index(r)].palette)];
        return QColor::fromRgb(palette.tone(resolver.tone(r)));
    };

    ColorScheme scheme;
    scheme.isDark = isDark;
    scheme.seed = QColor::fromRgb(source.toArgb());
    scheme.contrastLevel = contrastLevel;
#define QUILLBOX_FILL_ROLE(name) scheme.name = colourOf(Role::name);
    QUILLBOX_COLOR_ROLES(QUILLBOX_FILL_ROLE)
#undef QUILLBOX_FILL_ROLE
    return scheme;
}

QColor ColorScheme::role(QStringView name) const
{
#define QUILLBOX_ROLE_BY_NAME(n)                                                                   \
    if (name == QLatin1StringView(#n))                                                             \
        return n;
    QUILLBOX_COLOR_ROLES(QUILLBOX_ROLE_BY_NAME)
#undef QUILLBOX_ROLE_BY_NAME
    return {};
}

const QList<QString> &ColorScheme::roleNames()
{
    static const QList<QString> names = {
#define QUILLBOX_ROLE_NAME(n) QStringLiteral(#n),
        QUILLBOX_COLOR_ROLES(QUILLBOX_ROLE_NAME)
#undef QUILLBOX_ROLE_NAME
    };
    return names;
}

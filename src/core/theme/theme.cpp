/*
 * Holds two prepared looks, light and dark, and switches between them by moving a fraction from 0
 * to 1 that the colour getters read. A switch makes the colours on screen the start look and the
 * chosen look the end, then runs the animation, whose steps announce new colours, or jumps to the
 * end. Text styles scale by a separate clamped factor, and questions about width go to the
 * breakpoint helpers. QML and C++ callers share one registered instance.
 */
#include "core/theme/theme.h"

#include "core/theme/app_theme.h"
#include "core/theme/breakpoints.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>
#include <QJSEngine>
#include <QQmlEngine>

namespace {
// Not owned here, and null until setInstance() is called: the constructor does not register the
// object.
Theme *s_instance = nullptr;
}

Theme::Theme(QObject *parent)
    : QObject(parent), m_light(lookFor(false)), m_darkLook(lookFor(true)), m_from(m_light), m_to(m_light),
      m_type(AppTypography::app()), m_items(ItemTextStyles::of(m_type))
{
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(AppThemes::switchDurationMs);
    m_animation.setEasingCurve(QEasingCurve::Linear);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_t = v.toDouble();
        emit colorsChanged();
    });
}

Theme::~Theme()
{
    // Only the registered object clears the pointer, so destroying another Theme leaves the
    // registration intact.
    if (s_instance == this)
        s_instance = nullptr;
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT(s_instance);
    // Without this the QML engine could treat the object as its own and delete it.
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

void Theme::setInstance(Theme *theme)
{
    s_instance = theme;
}

Theme *Theme::instance()
{
    return s_instance;
}

Theme::Look Theme::lookFor(bool dark)
{
    Look look;
    look.scheme = AppThemes::scheme(dark ? AppTheme::Dark : AppTheme::Light);
    look.grouped = GroupedSurfaces::of(look.scheme);
    look.semantic = AppSemanticColors::forBrightness(dark);
    return look;
}

void Theme::setDark(bool dark, bool animate)
{
    // A repeated request is ignored only at rest. During a blend it goes on, so setDark(m_dark,
    // false) ends that blend at once.
    if (dark == m_dark && m_t >= 1.0)
        return;
    const bool changed = dark != m_dark;
    m_animation.stop();
    // A switch that interrupts another starts from the colours on screen.
    Look current = m_to;
    if (m_t < 1.0) {
// Freezes each role at the present fraction. This has to come before m_from, m_to and m_t change,
// because the getters called below read all three.
#define QUILLBOX_MIX_ROLE(name) current.scheme.name = lerpColor(m_from.scheme.name, m_to.scheme.name, m_t);
        QUILLBOX_COLOR_ROLES(QUILLBOX_MIX_ROLE)
#undef QUILLBOX_MIX_ROLE
        current.grouped = {groupedCanvas(), groupedContainer()};
        current.semantic = semantic();
    }
    m_dark = dark;
    m_from = current;
    m_to = dark ? m_darkLook : m_light;
    if (animate && !m_reducedMotion) {
        // Fraction 0 shows m_from, which holds the colours last on screen, so the restart makes no
        // jump.
        m_t = 0.0;
        m_animation.start();
    } else {
        m_t = 1.0;
    }
    if (changed)
        emit darkChanged();
    emit colorsChanged();
}

void Theme::setReducedMotion(bool on)
{
    if (on == m_reducedMotion)
        return;
    m_reducedMotion = on;
    emit reducedMotionChanged();
}

void Theme::setCompactRows(bool on)
{
    if (on == m_compactRows)
        return;
    m_compactRows = on;
    emit compactRowsChanged();
}

QString Theme::fontFamily()
{
    return QStringLiteral("Roboto");
}

QString Theme::monoFamily()
{
    return QStringLiteral("monospace");
}

QString Theme::iconFamily()
{
    return QStringLiteral("Material Icons Outlined");
}

QString Theme::emojiFamily()
{
    return QStringLiteral("Noto Color Emoji");
}

double Theme::mediumWidth()
{
    return Breakpoints::medium;
}

double Theme::expandedWidth()
{
    return Breakpoints::expanded;
}

int Theme::switchDurationMs()
{
    return AppThemes::switchDurationMs;
}

QString Theme::sizeClass(double width)
{
    switch (Breakpoints::windowSizeClass(width)) {
    case Breakpoints::WindowSizeClass::Expanded:
        return QStringLiteral("expanded");
    case Breakpoints::WindowSizeClass::Medium:
        return QStringLiteral("medium");
    case Breakpoints::WindowSizeClass::Compact:
        break;
    }
    return QStringLiteral("compact");
}

bool Theme::isExpandedLayout(double width)
{
    return Breakpoints::isExpandedLayout(width);
}

bool Theme::isMediumOrWider(double width)
{
    // A width that is not a number counts as wide.
    return std::isnan(width) || Breakpoints::isMediumOrWider(width);
}

void Theme::setTextScale(double scale)
{
    // std::clamp would let NaN through, and NaN equals nothing, so the check below would never
    // hold back the signal. 0.8 becomes 1.0, and 3.0 becomes 2.0.
    const double clamped = std::isnan(scale) ? 1.0 : std::clamp(scale, 1.0, 2.0);
    if (clamped == m_textScale)
        return;
    m_textScale = clamped;
    emit textScaleChanged();
}

QVariantMap Theme::style(const TextStyle &s) const
{
    return {{QStringLiteral("size"), s.fontSize * m_textScale},
            {QStringLiteral("lineHeight"), s.lineHeight * m_textScale},
            {QStringLiteral("weight"), s.weight},
            {QStringLiteral("letterSpacing"), s.letterSpacing}};
}

QVariantMap Theme::paletteMap(const CategoryPalette &p)
{
    return {{QStringLiteral("container"), p.container},
            {QStringLiteral("accent"), p.accent},
            {QStringLiteral("tint"), p.tint}};
}

QVariantMap Theme::categoryPalette(const QString &colorHex)
{
    // Uses the target scheme, so palettes take the new theme when a switch starts instead of
    // blending.
    return paletteMap(m_palettes.fromHex(colorHex, m_to.scheme));
}

QVariantMap Theme::neutralPalette()
{
    return paletteMap(CategoryPalette::neutral(m_to.scheme));
}

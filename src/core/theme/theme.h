/*
 * Declares the object that QML binds to for colours, text styles and layout widths. Colour getters
 * compute their value on demand from two stored looks and one fraction, so a single colorsChanged
 * is enough to refresh every colour binding. Text styles work the same way from an unscaled type
 * table and the text scale, with textScaleChanged as their signal. The object is built in C++,
 * registered with setInstance(), and only then handed to QML through create().
 */
#pragma once

#include "core/theme/app_typography.h"
#include "core/theme/category_palette.h"
#include "core/theme/color_scheme.h"
#include "core/theme/grouped_surfaces.h"
#include "core/theme/semantic_colors.h"

#include <QColor>
#include <QObject>
#include <QVariantAnimation>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Only pointers to these two appear here, in the signature of create(), so forward declarations
// are enough.
class QQmlEngine;
class QJSEngine;

// The running theme as QML sees it: every colour role of the scheme of the
// brand seed (light or dark), the warning and success groups, the grouped
// surfaces, the type scale, the breakpoints and the category palettes.
// Switching between light and dark blends every colour over 200 ms, linearly.
// The "on" roles are named textOnX: QML reads a property onX as a handler.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(bool reducedMotion READ reducedMotion WRITE setReducedMotion NOTIFY reducedMotionChanged)
    // Link rows on one line (the "Compact" density), set from the settings.
    Q_PROPERTY(bool compactRows READ compactRows WRITE setCompactRows NOTIFY compactRowsChanged)
    Q_PROPERTY(QColor primary READ primary NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnPrimary READ textOnPrimary NOTIFY colorsChanged)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnPrimaryContainer READ textOnPrimaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor inversePrimary READ inversePrimary NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnSecondary READ textOnSecondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnSecondaryContainer READ textOnSecondaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnTertiary READ textOnTertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor tertiaryContainer READ tertiaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnTertiaryContainer READ textOnTertiaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor error READ error NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnError READ textOnError NOTIFY colorsChanged)
    Q_PROPERTY(QColor errorContainer READ errorContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnErrorContainer READ textOnErrorContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor background READ background NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnBackground READ textOnBackground NOTIFY colorsChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnSurface READ textOnSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceVariant READ surfaceVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnSurfaceVariant READ textOnSurfaceVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceDim READ surfaceDim NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceBright READ surfaceBright NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerLowest READ surfaceContainerLowest NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerLow READ surfaceContainerLow NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainer READ surfaceContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerHigh READ surfaceContainerHigh NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerHighest READ surfaceContainerHighest NOTIFY colorsChanged)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor inverseTextOnSurface READ inverseTextOnSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor outline READ outline NOTIFY colorsChanged)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY colorsChanged)
    Q_PROPERTY(QColor scrim READ scrim NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceTint READ surfaceTint NOTIFY colorsChanged)
    Q_PROPERTY(QColor groupedCanvas READ groupedCanvas NOTIFY colorsChanged)
    Q_PROPERTY(QColor groupedContainer READ groupedContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor warning READ warning NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnWarning READ textOnWarning NOTIFY colorsChanged)
    Q_PROPERTY(QColor warningContainer READ warningContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnWarningContainer READ textOnWarningContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor success READ success NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnSuccess READ textOnSuccess NOTIFY colorsChanged)
    Q_PROPERTY(QColor successContainer READ successContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor textOnSuccessContainer READ textOnSuccessContainer NOTIFY colorsChanged)

    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString monoFamily READ monoFamily CONSTANT)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)
    Q_PROPERTY(QString emojiFamily READ emojiFamily CONSTANT)
    Q_PROPERTY(QVariantMap displayLarge READ displayLarge NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap displayMedium READ displayMedium NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap displaySmall READ displaySmall NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap headlineLarge READ headlineLarge NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap headlineMedium READ headlineMedium NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap headlineSmall READ headlineSmall NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap titleLarge READ titleLarge NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap titleMedium READ titleMedium NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap titleSmall READ titleSmall NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap bodyLarge READ bodyLarge NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap bodyMedium READ bodyMedium NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap bodySmall READ bodySmall NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap labelLarge READ labelLarge NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap labelMedium READ labelMedium NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap labelSmall READ labelSmall NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap itemTitle READ itemTitle NOTIFY textScaleChanged)
    Q_PROPERTY(QVariantMap headerTitle READ headerTitle NOTIFY textScaleChanged)

    // The desktop's text size over the default, 1.0 to 2.0: every text style
    // grows by it, and so do the rows and controls that hold text.
    Q_PROPERTY(double textScale READ textScale WRITE setTextScale NOTIFY textScaleChanged)
    // How long the app's own movements run: 0 when reduced motion is asked
    // for. Short: snackbars, popovers, sheets; medium: larger surfaces.
    Q_PROPERTY(int shortDuration READ shortDuration NOTIFY reducedMotionChanged)
    Q_PROPERTY(int mediumDuration READ mediumDuration NOTIFY reducedMotionChanged)
    Q_PROPERTY(double mediumWidth READ mediumWidth CONSTANT)
    Q_PROPERTY(double expandedWidth READ expandedWidth CONSTANT)
    Q_PROPERTY(int switchDurationMs READ switchDurationMs CONSTANT)
public:
    // Not default-constructible: Qt 6.4 would construct a second instance
    // for QML instead of calling create().
    explicit Theme(QObject *parent);
    // Unregisters this object if it is the current instance, so instance() then returns null and
    // not a dangling pointer.
    ~Theme() override;

    // Entry point the QML engine calls for the singleton. It builds nothing and returns the
    // registered instance, so setInstance() must run before QML first uses Theme. Both arguments
    // are ignored.
    static Theme *create(QQmlEngine *, QJSEngine *);
    // Stores the pointer without taking ownership: the caller keeps the object alive while QML
    // uses it. A later call replaces the earlier pointer.
    static void setInstance(Theme *theme);
    static Theme *instance();

    // Flips at the start of a switch, while the colours on screen are still those of the old
    // theme.
    bool dark() const { return m_dark; }
    // Switches to the light or dark theme; blends over 200 ms unless
    // `animate` is false (the first theme of a run shows at once).
    void setDark(bool dark, bool animate = true);
    bool reducedMotion() const { return m_reducedMotion; }
    // Affects colour switches from the next setDark() on: a blend already running goes on to its
    // end. The two durations below change at once and share this setter's signal.
    void setReducedMotion(bool on);
    bool compactRows() const { return m_compactRows; }
    // Only stored and announced by this class: no colour, text style or duration here depends on
    // it.
    void setCompactRows(bool on);
    double textScale() const { return m_textScale; }
    // Clamped to 1.0..2.0; a value that is not a number counts as 1.0.
    void setTextScale(double scale);
    // This and mediumDuration() drop to 0 with reduced motion, whereas switchDurationMs() stays
    // constant, because setDark() checks the flag itself and skips the animation.
    int shortDuration() const { return m_reducedMotion ? 0 : 150; }
    int mediumDuration() const { return m_reducedMotion ? 0 : 200; }

    // The scheme getters differ only in the member they pass to mixed(). A new role needs a
    // getter, a property that notifies with colorsChanged, and an entry in QUILLBOX_COLOR_ROLES:
    // setDark() freezes the listed roles when a switch is interrupted, and an unlisted one would
    // jump to the interrupted switch's end colour.
    QColor primary() const { return mixed(&ColorScheme::primary); }
    QColor textOnPrimary() const { return mixed(&ColorScheme::onPrimary); }
    QColor primaryContainer() const { return mixed(&ColorScheme::primaryContainer); }
    QColor textOnPrimaryContainer() const { return mixed(&ColorScheme::onPrimaryContainer); }
    QColor inversePrimary() const { return mixed(&ColorScheme::inversePrimary); }
    QColor secondary() const { return mixed(&ColorScheme::secondary); }
    QColor textOnSecondary() const { return mixed(&ColorScheme::onSecondary); }
    QColor secondaryContainer() const { return mixed(&ColorScheme::secondaryContainer); }
    QColor textOnSecondaryContainer() const { return mixed(&ColorScheme::onSecondaryContainer); }
    QColor tertiary() const { return mixed(&ColorScheme::tertiary); }
    QColor textOnTertiary() const { return mixed(&ColorScheme::onTertiary); }
    QColor tertiaryContainer() const { return mixed(&ColorScheme::tertiaryContainer); }
    QColor textOnTertiaryContainer() const { return mixed(&ColorScheme::onTertiaryContainer); }
    QColor error() const { return mixed(&ColorScheme::error); }
    QColor textOnError() const { return mixed(&ColorScheme::onError); }
    QColor errorContainer() const { return mixed(&ColorScheme::errorContainer); }
    QColor textOnErrorContainer() const { return mixed(&ColorScheme::onErrorContainer); }
    QColor background() const { return mixed(&ColorScheme::background); }
    QColor textOnBackground() const { return mixed(&ColorScheme::onBackground); }
    QColor surface() const { return mixed(&ColorScheme::surface); }
    QColor textOnSurface() const { return mixed(&ColorScheme::onSurface); }
    QColor surfaceVariant() const { return mixed(&ColorScheme::surfaceVariant); }
    QColor textOnSurfaceVariant() const { return mixed(&ColorScheme::onSurfaceVariant); }
    QColor surfaceDim() const { return mixed(&ColorScheme::surfaceDim); }
    QColor surfaceBright() const { return mixed(&ColorScheme::surfaceBright); }
    QColor surfaceContainerLowest() const { return mixed(&ColorScheme::surfaceContainerLowest); }
    QColor surfaceContainerLow() const { return mixed(&ColorScheme::surfaceContainerLow); }
    QColor surfaceContainer() const { return mixed(&ColorScheme::surfaceContainer); }
    QColor surfaceContainerHigh() const { return mixed(&ColorScheme::surfaceContainerHigh); }
    QColor surfaceContainerHighest() const { return mixed(&ColorScheme::surfaceContainerHighest); }
    QColor inverseSurface() const { return mixed(&ColorScheme::inverseSurface); }
    QColor inverseTextOnSurface() const { return mixed(&ColorScheme::inverseOnSurface); }
    QColor outline() const { return mixed(&ColorScheme::outline); }
    QColor outlineVariant() const { return mixed(&ColorScheme::outlineVariant); }
    QColor shadow() const { return mixed(&ColorScheme::shadow); }
    QColor scrim() const { return mixed(&ColorScheme::scrim); }
    QColor surfaceTint() const { return mixed(&ColorScheme::surfaceTint); }
    // The grouped colours lie outside ColorScheme, where mixed() cannot reach them, so they are
    // blended here with the same fraction to keep step with the other roles. setDark() also calls
    // these two getters to freeze their values during a switch.
    QColor groupedCanvas() const { return lerpColor(m_from.grouped.groupedCanvas, m_to.grouped.groupedCanvas, m_t); }
    QColor groupedContainer() const { return lerpColor(m_from.grouped.groupedContainer, m_to.grouped.groupedContainer, m_t); }
    // Each warning and success getter blends the whole semantic group and picks one colour from
    // it, so reading several of them repeats that work.
    QColor warning() const { return semantic().warning.color; }
    QColor textOnWarning() const { return semantic().warning.onColor; }
    QColor warningContainer() const { return semantic().warning.container; }
    QColor textOnWarningContainer() const { return semantic().warning.onContainer; }
    QColor success() const { return semantic().success.color; }
    QColor textOnSuccess() const { return semantic().success.onColor; }
    QColor successContainer() const { return semantic().success.container; }
    QColor textOnSuccessContainer() const { return semantic().success.onContainer; }

    // The four family names are CONSTANT properties without a change signal, so a name that varied
    // during the run would not reach QML bindings.
    static QString fontFamily();
    static QString monoFamily();
    static QString iconFamily();
    static QString emojiFamily();
    // Each read builds a new map from the unscaled base in m_type, so scales do not pile up: a
    // base size of 16 gives 24 at scale 1.5, and 32 when the scale then goes to 2.0. Line height
    // grows alike, while weight and letter spacing stay as they are.
    QVariantMap displayLarge() const { return style(m_type.displayLarge); }
    QVariantMap displayMedium() const { return style(m_type.displayMedium); }
    QVariantMap displaySmall() const { return style(m_type.displaySmall); }
    QVariantMap headlineLarge() const { return style(m_type.headlineLarge); }
    QVariantMap headlineMedium() const { return style(m_type.headlineMedium); }
    QVariantMap headlineSmall() const { return style(m_type.headlineSmall); }
    QVariantMap titleLarge() const { return style(m_type.titleLarge); }
    QVariantMap titleMedium() const { return style(m_type.titleMedium); }
    QVariantMap titleSmall() const { return style(m_type.titleSmall); }
    QVariantMap bodyLarge() const { return style(m_type.bodyLarge); }
    QVariantMap bodyMedium() const { return style(m_type.bodyMedium); }
    QVariantMap bodySmall() const { return style(m_type.bodySmall); }
    QVariantMap labelLarge() const { return style(m_type.labelLarge); }
    QVariantMap labelMedium() const { return style(m_type.labelMedium); }
    QVariantMap labelSmall() const { return style(m_type.labelSmall); }
    // The item styles are derived from m_type once, at construction, and scaled on reading like
    // the others.
    QVariantMap itemTitle() const { return style(m_items.itemTitle); }
    QVariantMap headerTitle() const { return style(m_items.headerTitle); }

    // The breakpoint widths are constants and do not follow textScale.
    static double mediumWidth();
    static double expandedWidth();
    static int switchDurationMs();

    // Window-width classes (logical pixels): "compact", "medium", "expanded".
    Q_INVOKABLE static QString sizeClass(double width);
    Q_INVOKABLE static bool isExpandedLayout(double width);
    Q_INVOKABLE static bool isMediumOrWider(double width);

    // A category's palette for its stored colour text, in the theme that is
    // shown: { container, accent, tint }. Missing or unparsable text gives
    // the neutral palette. Cached for the run.
    Q_INVOKABLE QVariantMap categoryPalette(const QString &colorHex);
    // Built from the target scheme on each call, without m_palettes. Like categoryPalette(), it is
    // a method and has no change signal, so a QML binding must also read a property such as dark
    // to be evaluated again after a switch.
    Q_INVOKABLE QVariantMap neutralPalette();

    // The scheme that is shown (the end of a running switch).
    const ColorScheme &scheme() const { return m_to.scheme; }
    // Stays false for a switch that does not blend, whether through `animate` or reduced motion.
    bool animating() const { return m_animation.state() == QAbstractAnimation::Running; }

signals:
    // Sent only when the mode differs, after the new look has become the target, so a handler that
    // calls scheme() already gets the new scheme.
    void darkChanged();
    // Sent on the animation's steps as well as by setDark(), so a handler runs many times during
    // one switch and should stay cheap.
    void colorsChanged();
    void reducedMotionChanged();
    void compactRowsChanged();
    // Sent only when the clamped value differs: asking for 3.0 while the scale is 2.0 sends
    // nothing.
    void textScaleChanged();

private:
    // All colours of one brightness, kept together so that a switch replaces them as a unit. A
    // Look can also hold a mix of two others, which is what setDark() stores when it interrupts a
    // blend.
    struct Look {
        ColorScheme scheme;
        GroupedSurfaces grouped;
        AppSemanticColors semantic;
    };
    // Static because the constructor's initialiser list calls it before the other members exist.
    // It fills the scheme first, since the grouped surfaces are derived from it.
    static Look lookFor(bool dark);
    // The pointer to member lets one function serve every scheme role:
    // mixed(&ColorScheme::primary) takes that member from both looks and blends the two at m_t.
    QColor mixed(QColor ColorScheme::*role) const { return lerpColor(m_from.scheme.*role, m_to.scheme.*role, m_t); }
    AppSemanticColors semantic() const { return AppSemanticColors::lerp(m_from.semantic, m_to.semantic, m_t); }
    QVariantMap style(const TextStyle &s) const;
    static QVariantMap paletteMap(const CategoryPalette &p);

    // This and m_darkLook are built once and not written again; setDark() copies one of them into
    // m_to. Members are initialised in declaration order, so m_light must stay ahead of m_from and
    // m_to, which start as copies of it.
    Look m_light;
    Look m_darkLook;
    // Start of the blend: the previous target, or the frozen mix when a switch was interrupted.
    Look m_from;
    // End of the blend, which scheme() and the category palettes read directly, whatever the
    // fraction.
    Look m_to;
    // Position between m_from (0.0) and m_to (1.0). It must be 1.0 at rest, because setDark()
    // takes anything lower as an unfinished switch. If setDark(false) interrupts a switch to dark
    // at 0.25, the colours a quarter of the way to dark become m_from, the light look becomes
    // m_to, and the fraction starts again at 0.
    double m_t = 1.0;
    // Has to agree with m_to: false matches the light look that the constructor installs.
    bool m_dark = false;
    bool m_reducedMotion = false;
    bool m_compactRows = false;
    // Stays within 1.0 to 2.0 and is not NaN, since setTextScale() is its only writer.
    double m_textScale = 1.0;
    // Must stay declared before m_items, which is computed from it in the constructor's
    // initialiser list.
    AppTypography m_type;
    ItemTextStyles m_items;
    // Lives as long as the theme and is given the target scheme with each lookup.
    CategoryPaletteCache m_palettes;
    // Produces only the fraction, not colours: each value it reports overwrites m_t. setDark()
    // stops it before reading m_t for the frozen mix, and starts it again only for a switch that
    // blends.
    QVariantAnimation m_animation;
};

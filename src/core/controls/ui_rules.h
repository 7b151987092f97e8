#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The pure rules of the shared controls, for QML: text matches, content
// column measures, popover placement, choice layout and category icons.
class UiRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList categoryIconKeys READ categoryIconKeys CONSTANT)
public:
    explicit UiRules(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QVariantList findMatches(const QString &text, const QStringList &terms);
    Q_INVOKABLE static bool hasTerms(const QStringList &terms);
    Q_INVOKABLE static double sidePadding(double available, bool expanded, double insetLeft = 0,
                                          double insetRight = 0);
    Q_INVOKABLE static double dividerInset(bool expanded, bool inCard);
    // { x, y, width, maxHeight, growFromRight } in window coordinates. An
    // anchor with negative width counts as unmeasured.
    Q_INVOKABLE static QVariantMap placePopover(double windowWidth, double windowHeight, double anchorX,
                                                double anchorY, double anchorWidth, double anchorHeight,
                                                double popoverHeight, bool rightToLeft);
    Q_INVOKABLE static bool choiceFitsSegmented(double widestLabel, int count, double available,
                                                double segmentExtra = 54);

    // Counted texts of the catalog for QML (bind to AppHost.language as well,
    // so a language switch redraws them).
    Q_INVOKABLE static QString categoryLinkCount(int count);
    Q_INVOKABLE static QString categorySubcategoryCount(int count);

    static QStringList categoryIconKeys();
    Q_INVOKABLE static QString categoryIcon(const QString &key);
    // The icon's name in the current language, for screen readers and tooltips.
    Q_INVOKABLE static QString categoryIconLabel(const QString &key);
    Q_INVOKABLE static bool isEmojiKey(const QString &key);
    Q_INVOKABLE static QString emojiOf(const QString &key);
    Q_INVOKABLE static QString keyForEmoji(const QString &emoji);
};

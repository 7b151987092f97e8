#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The pure rules of the category form's pickers, for QML.
class CategoryFormRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit CategoryFormRules(QObject *parent = nullptr) : QObject(parent) { }

    // Whether the text is exactly one emoji (see emoji_validation.h).
    Q_INVOKABLE static bool isSingleEmoji(const QString &text);
    // What the emoji field keeps of an input: one grapheme cluster.
    Q_INVOKABLE static QString limitToOneGrapheme(const QString &text);
    // The built-in icon keys, in table order, that contain the query (the
    // text trimmed and lower-cased); all of them for a blank query.
    Q_INVOKABLE static QStringList iconKeysMatching(const QString &text);
};

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The keyboard shortcuts the browsing screens share, in one place: the
// screens match keys against them, and menus and tooltips show them in the
// desktop's own wording (NativeText), so a screen that uses them gets the
// keys and the labels together.
//
// Each property is the shortcut in portable form ("Ctrl+Shift+N").
class Keymap : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Capture the link on the clipboard.
    Q_PROPERTY(QString captureClipboard READ captureClipboard CONSTANT)
    // A new link in the category shown.
    Q_PROPERTY(QString newLink READ newLink CONSTANT)
    // A new category under the one shown (top level on home).
    Q_PROPERTY(QString newCategory READ newCategory CONSTANT)
    // The Undo of the message shown.
    Q_PROPERTY(QString undo READ undo CONSTANT)
    // The focused row's Delete.
    Q_PROPERTY(QString deleteRow READ deleteRow CONSTANT)
    // The focused row's Edit.
    Q_PROPERTY(QString editRow READ editRow CONSTANT)
public:
    explicit Keymap(QObject *parent = nullptr);
    static Keymap *create(QQmlEngine *, QJSEngine *);

    static QString captureClipboard() { return QStringLiteral("Ctrl+V"); }
    static QString newLink() { return QStringLiteral("Ctrl+N"); }
    static QString newCategory() { return QStringLiteral("Ctrl+Shift+N"); }
    static QString undo() { return QStringLiteral("Ctrl+Z"); }
    static QString deleteRow() { return QStringLiteral("Del"); }
    static QString editRow() { return QStringLiteral("F2"); }

    // Whether a key press (Qt::Key and its modifiers) is `sequence`. The
    // keypad flag does not count: the keypad's Delete is Delete.
    Q_INVOKABLE static bool matches(const QString &sequence, int key, int modifiers);
    // The shortcut as the desktop writes it ("Ctrl+Shift+N", with the
    // modifier names in the language shown), kept left to right inside
    // right-to-left text so that it never reads "N+Shift+Ctrl".
    Q_INVOKABLE static QString nativeText(const QString &sequence);
    // "label (shortcut)" for tooltips.
    Q_INVOKABLE static QString withShortcut(const QString &label, const QString &sequence);
};

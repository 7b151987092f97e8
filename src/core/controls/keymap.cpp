/*
 * Parses shortcuts in portable text with QKeySequence, either to match a key press or to build a
 * label, and keeps no state.
 */
#include "core/controls/keymap.h"

#include <QKeyCombination>
#include <QKeySequence>
#include <QQmlEngine>

namespace {

// Unicode's left-to-right isolate and its end: the text inside keeps its
// order in any paragraph direction and leaves the text around it alone.
constexpr QChar leftToRightIsolate(0x2066);
constexpr QChar popDirectionalIsolate(0x2069);

} // namespace

Keymap::Keymap(QObject *parent) : QObject(parent) { }

Keymap *Keymap::create(QQmlEngine *engine, QJSEngine *)
{
    return new Keymap(engine);
}

bool Keymap::matches(const QString &sequence, int key, int modifiers)
{
    const QKeySequence wanted = QKeySequence::fromString(sequence, QKeySequence::PortableText);
    // Text that parses to no key or to several chords, such as "Ctrl+K, Ctrl+C" with a count of 2,
    // matches nothing.
    if (wanted.count() != 1 || key == 0)
        return false;
    const Qt::KeyboardModifiers relevant = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const Qt::KeyboardModifiers pressed = Qt::KeyboardModifiers(modifiers) & relevant;
    const QKeyCombination combination = wanted[0];
    return combination.key() == Qt::Key(key) && combination.keyboardModifiers() == pressed;
}

QString Keymap::nativeText(const QString &sequence)
{
    const QString text =
        QKeySequence::fromString(sequence, QKeySequence::PortableText).toString(QKeySequence::NativeText);
    // Without this check an empty shortcut would come back as two invisible marks, and
    // withShortcut would add empty-looking brackets.
    if (text.isEmpty())
        return {};
    return leftToRightIsolate + text + popDirectionalIsolate;
}

QString Keymap::withShortcut(const QString &label, const QString &sequence)
{
    const QString keys = nativeText(sequence);
    if (keys.isEmpty())
        return label;
    if (label.isEmpty())
        return keys;
    // The two-argument arg fills both places in one pass, so a "%1" inside the label stays as
    // typed.
    return QStringLiteral("%1 (%2)").arg(label, keys);
}

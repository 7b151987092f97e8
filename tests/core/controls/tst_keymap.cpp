// The shared shortcuts: which key presses they answer, how they read in a
// label in either direction, and the undo key that only ever runs an Undo.

#include "core/controls/app_messages.h"
#include "core/controls/keymap.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QTest>

// Checks the keyboard shortcuts as plain texts and the undo key as behaviour of the message bar.
// The matching tests hand a sequence, a key and modifiers to Keymap and compare the verdict; the
// text tests look at how a sequence is parsed and displayed. The undo tests show a message through
// AppMessages, press the key by calling undoFromKeyboard, and count how often the action ran, both
// for messages made from script options and for ones made in C++.
class TstKeymap : public QObject {
    Q_OBJECT

private slots:
    void matches_data();
    void matches();
    void everyShortcutIsItsOwn();
    void nativeTextStaysLeftToRight();
    void undoKeyRunsOnlyAnUndo_data();
    void undoKeyRunsOnlyAnUndo();
    void undoKeyEndsWithTheMessage();
};

void TstKeymap::matches_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("expected");
    // Keys and modifiers are turned into int because a value streamed into a row must have exactly
    // its column's type.
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Ctrl+N is a new link") << Keymap::newLink() << int(Qt::Key_N) << ctrl << true;
    // The two "new" keys differ only by Shift: each answers its own.
    QTest::newRow("Ctrl+Shift+N is not a new link") << Keymap::newLink() << int(Qt::Key_N) << (ctrl | shift) << false;
    QTest::newRow("Ctrl+Shift+N is a new category")
        << Keymap::newCategory() << int(Qt::Key_N) << (ctrl | shift) << true;
    QTest::newRow("Ctrl+N is not a new category") << Keymap::newCategory() << int(Qt::Key_N) << ctrl << false;
    QTest::newRow("plain N is nothing") << Keymap::newLink() << int(Qt::Key_N) << 0 << false;
    // Modifiers have to match exactly: holding one more than the sequence names is a different key
    // press, even when Ctrl and N are both down.
    QTest::newRow("Ctrl+Alt+N is nothing") << Keymap::newLink() << int(Qt::Key_N) << (ctrl | int(Qt::AltModifier))
                                           << false;
    QTest::newRow("Ctrl+V captures") << Keymap::captureClipboard() << int(Qt::Key_V) << ctrl << true;
    QTest::newRow("Ctrl+Shift+V does not") << Keymap::captureClipboard() << int(Qt::Key_V) << (ctrl | shift) << false;
    QTest::newRow("Ctrl+Z undoes") << Keymap::undo() << int(Qt::Key_Z) << ctrl << true;
    QTest::newRow("Ctrl+Shift+Z is redo, not undo") << Keymap::undo() << int(Qt::Key_Z) << (ctrl | shift) << false;
    QTest::newRow("Delete") << Keymap::deleteRow() << int(Qt::Key_Delete) << 0 << true;
    // The keypad's Delete is the same key.
    QTest::newRow("keypad Delete") << Keymap::deleteRow() << int(Qt::Key_Delete) << int(Qt::KeypadModifier) << true;
    // Shift counts here although the keypad flag above does not, so the matcher may drop that one
    // flag but not modifiers in general.
    QTest::newRow("Shift+Delete is not a row's Delete")
        << Keymap::deleteRow() << int(Qt::Key_Delete) << shift << false;
    QTest::newRow("Backspace is not Delete") << Keymap::deleteRow() << int(Qt::Key_Backspace) << 0 << false;
    QTest::newRow("F2 edits") << Keymap::editRow() << int(Qt::Key_F2) << 0 << true;
    QTest::newRow("Ctrl+F2 does not") << Keymap::editRow() << int(Qt::Key_F2) << ctrl << false;
    // An empty sequence must not act as a wildcard, so a real key press with Ctrl held is offered
    // to it.
    QTest::newRow("an unknown sequence matches nothing") << QStringLiteral("") << int(Qt::Key_N) << ctrl << false;
}

void TstKeymap::matches()
{
    QFETCH(QString, sequence);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, expected);
    QCOMPARE(Keymap::matches(sequence, key, modifiers), expected);
}

void TstKeymap::everyShortcutIsItsOwn()
{
    const QStringList all{Keymap::captureClipboard(), Keymap::newLink(), Keymap::newCategory(),
                          Keymap::undo(),             Keymap::deleteRow(), Keymap::editRow()};
    for (const QString &sequence : all) {
        // Parsed as portable text, the spelling that does not change with platform or language, so
        // the result is the same wherever the test runs.
        const QKeySequence keys = QKeySequence::fromString(sequence, QKeySequence::PortableText);
        // One key press per shortcut: a chord such as "Ctrl+K, Ctrl+C" would count 2, while a text
        // that parses to nothing counts 0.
        QCOMPARE(keys.count(), 1);
        QVERIFY2(keys[0].key() != Qt::Key_unknown, qPrintable(sequence));
    }
    // The set drops repeats, so two actions sharing a sequence would leave it smaller than the
    // list of six.
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
}

void TstKeymap::nativeTextStaysLeftToRight()
{
    const QString text = Keymap::nativeText(Keymap::newCategory());
    // Isolated left to right, so an Arabic label shows "Ctrl+Shift+N" and
    // not "N+Shift+Ctrl".
    QVERIFY(text.startsWith(QChar(0x2066)));
    // U+2066 opens the isolate and U+2069 closes it. Without the closing mark, text placed after
    // the shortcut would be drawn into it.
    QVERIFY(text.endsWith(QChar(0x2069)));
    // Removing one mark from each end of the 14 characters leaves the 12 of "Ctrl+Shift+N".
    QCOMPARE(text.mid(1, text.size() - 2), QStringLiteral("Ctrl+Shift+N"));
    QCOMPARE(Keymap::withShortcut(QStringLiteral("New category"), Keymap::newCategory()),
             QStringLiteral("New category (") + text + QStringLiteral(")"));
    // Compares three letters after the opening mark, so both "Del" and "Delete" are accepted as
    // the key's name.
    QCOMPARE(Keymap::nativeText(Keymap::deleteRow()).mid(1, 3), QStringLiteral("Del"));
    // With no shortcut the label comes back unchanged, without empty brackets.
    QCOMPARE(Keymap::withShortcut(QStringLiteral("Edit"), QString()), QStringLiteral("Edit"));
}

void TstKeymap::undoKeyRunsOnlyAnUndo_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("flaggedUndo");
    QTest::addColumn<bool>("runs");
    // The label alone is enough to make this an undo; the flag is not set.
    QTest::newRow("an Undo") << "Undo" << false << true;
    // This message does have an action to run, yet the undo key must leave it alone.
    QTest::newRow("another action") << "Open folder" << false << false;
    // Here the flag decides, since the label is not "Undo".
    QTest::newRow("another label flagged as the undo") << "Restore" << true << true;
    QTest::newRow("no action") << "" << false << false;
}

void TstKeymap::undoKeyRunsOnlyAnUndo()
{
    QFETCH(QString, label);
    QFETCH(bool, flaggedUndo);
    QFETCH(bool, runs);
    QJSEngine engine;
    AppMessages messages(nullptr);
    int ran = 0;
    QJSValue options = engine.newObject();
    if (!label.isEmpty()) {
        options.setProperty(QStringLiteral("actionLabel"), label);
        // The script looks up ran when it is called, not when it is evaluated, so the global may
        // be set a few lines later, as long as that is before the key press.
        options.setProperty(QStringLiteral("onAction"), engine.evaluate(QStringLiteral("(function() { ran.count++ })")));
    }
    QJSValue counter = engine.newObject();
    counter.setProperty(QStringLiteral("count"), 0);
    // The global and the C++ value refer to one script object, so an increment made by the script
    // can be read back through counter.
    engine.globalObject().setProperty(QStringLiteral("ran"), counter);
    if (flaggedUndo)
        options.setProperty(QStringLiteral("undo"), true);
    messages.showAppSnackBar(QStringLiteral("Something happened"), options);
    QCOMPARE(messages.snackbarUndoable(), runs);
    QCOMPARE(messages.undoFromKeyboard(), runs);
    ran = counter.property(QStringLiteral("count")).toInt();
    QCOMPARE(ran, runs ? 1 : 0);
    // An undo that ran closes the message; any other stays.
    QCOMPARE(messages.snackbarVisible(), !runs);
    // A second press does nothing in any row: an undo that ran has closed its message, and the
    // others were never undoable. The count below confirms that the action did not run again.
    QVERIFY(!messages.undoFromKeyboard());
    QCOMPARE(counter.property(QStringLiteral("count")).toInt(), ran);
}

void TstKeymap::undoKeyEndsWithTheMessage()
{
    AppMessages messages(nullptr);
    int undone = 0;
    messages.show(QStringLiteral("Link moved to Trash"), AppMessageTone::neutral, QStringLiteral("Undo"),
                  [&] { ++undone; });
    QVERIFY(messages.snackbarUndoable());
    // Gone (timed out, or replaced by a message without an Undo): the key
    // undoes nothing.
    messages.hideSnackbar();
    QVERIFY(!messages.snackbarUndoable());
    QVERIFY(!messages.undoFromKeyboard());
    messages.show(QStringLiteral("Link moved to Trash"), AppMessageTone::neutral, QStringLiteral("Undo"),
                  [&] { ++undone; });
    // The new message has no action, and it takes the earlier Undo away with it instead of leaving
    // it reachable by key.
    messages.show(QStringLiteral("Copied"));
    QVERIFY(!messages.undoFromKeyboard());
    // Neither hiding nor replacing a message may run its callback, so the count stays 0 over both
    // halves of the test.
    QCOMPARE(undone, 0);
}

QTEST_GUILESS_MAIN(TstKeymap)
#include "tst_keymap.moc"

#pragma once

#include "core/controls/snackbar_duration.h"

#include <QHash>
#include <functional>
#include <QJSValue>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Window-wide messages: the snackbar (one at a time; a new one replaces the
// one shown at once) and the confirmation dialog. Screens call these; the
// window draws them, so a message outlives the screen that showed it.
class AppMessages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool snackbarVisible READ snackbarVisible NOTIFY snackbarChanged)
    Q_PROPERTY(QString snackbarText READ snackbarText NOTIFY snackbarChanged)
    Q_PROPERTY(QString snackbarTone READ snackbarTone NOTIFY snackbarChanged)
    Q_PROPERTY(QString snackbarActionLabel READ snackbarActionLabel NOTIFY snackbarChanged)
    Q_PROPERTY(int snackbarDurationMs READ snackbarDurationMs NOTIFY snackbarChanged)
    // The message's action is an Undo (its label is "Undo", or the caller
    // said so): Ctrl+Z may run it. Other actions ("Open folder") never run
    // from the undo key.
    Q_PROPERTY(bool snackbarUndoable READ snackbarUndoable NOTIFY snackbarChanged)
    // Grows with every snackbar shown, so the view can restart its entrance.
    Q_PROPERTY(int snackbarSerial READ snackbarSerial NOTIFY snackbarChanged)
public:
    explicit AppMessages(QObject *parent);
    static AppMessages *create(QQmlEngine *, QJSEngine *);
    static void setInstance(AppMessages *messages);
    static AppMessages *instance();

    // options: { tone: "neutral"|"success"|"warning", actionLabel: text,
    //            onAction: function, durationMs: number, undo: bool }
    Q_INVOKABLE void showAppSnackBar(const QString &message, const QJSValue &options = QJSValue());
    // C++ callers.
    void show(const QString &message, AppMessageTone tone = AppMessageTone::neutral, const QString &actionLabel = {},
              std::function<void()> onAction = {}, int durationMs = 0);
    Q_INVOKABLE void triggerSnackbarAction();
    // Runs the message's action when it is an Undo; true when it ran.
    Q_INVOKABLE bool undoFromKeyboard();
    Q_INVOKABLE void hideSnackbar();

    // Asks the window to show a confirmation dialog; `answer` is called with
    // true (confirmed) or false (cancelled or dismissed).
    Q_INVOKABLE void showConfirmDialog(const QString &title, const QString &message, const QString &confirmLabel,
                                       const QJSValue &answer = QJSValue());
    void confirm(const QString &title, const QString &message, const QString &confirmLabel,
                 std::function<void(bool)> answer);
    // Called by the dialog: an answer for request `id` (once).
    Q_INVOKABLE void answerConfirm(int id, bool yes);

    bool snackbarVisible() const { return m_visible; }
    QString snackbarText() const { return m_text; }
    QString snackbarTone() const;
    QString snackbarActionLabel() const { return m_actionLabel; }
    int snackbarDurationMs() const { return m_durationMs; }
    int snackbarSerial() const { return m_serial; }
    bool snackbarUndoable() const { return m_visible && m_undoable && m_action; }
    int remainingMs() const { return m_timer.isActive() ? m_timer.remainingTime() : 0; }

    static AppMessageTone toneFromText(const QString &tone);

signals:
    void snackbarChanged();
    void confirmRequested(int id, const QString &title, const QString &message, const QString &confirmLabel);

private:
    QString m_text;
    AppMessageTone m_tone = AppMessageTone::neutral;
    QString m_actionLabel;
    std::function<void()> m_action;
    bool m_undoable = false;
    int m_durationMs = 0;
    int m_serial = 0;
    bool m_visible = false;
    QTimer m_timer;
    int m_nextConfirm = 1;
    QHash<int, std::function<void(bool)>> m_answers;
};

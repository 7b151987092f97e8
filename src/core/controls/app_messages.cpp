/*
 * Keeps the state of one snackbar and the confirmations still waiting for an answer. Callers from
 * QML and C++ meet in show() and confirm(), which store the callback and emit a signal for the
 * view. The snackbar ends by timer, by hideSnackbar() or by its action; a confirmation ends when
 * answerConfirm() brings back its id.
 */
#include "core/controls/app_messages.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace {
// Not owned here; setInstance() must run before the QML engine asks for the singleton.
AppMessages *s_instance = nullptr;
}

AppMessages::AppMessages(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &AppMessages::hideSnackbar);
}

AppMessages *AppMessages::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT(s_instance);
    // Keeps the engine from deleting an object that C++ code still points to.
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

void AppMessages::setInstance(AppMessages *messages)
{
    s_instance = messages;
}

AppMessages *AppMessages::instance()
{
    return s_instance;
}

// Unknown text counts as neutral, including the "undefined" that a missing tone property turns
// into.
AppMessageTone AppMessages::toneFromText(const QString &tone)
{
    if (tone == QLatin1String("success"))
        return AppMessageTone::success;
    if (tone == QLatin1String("warning"))
        return AppMessageTone::warning;
    return AppMessageTone::neutral;
}

QString AppMessages::snackbarTone() const
{
    switch (m_tone) {
    case AppMessageTone::success:
        return QStringLiteral("success");
    case AppMessageTone::warning:
        return QStringLiteral("warning");
    case AppMessageTone::neutral:
        break;
    }
    return QStringLiteral("neutral");
}

void AppMessages::showAppSnackBar(const QString &message, const QJSValue &options)
{
    AppMessageTone tone = AppMessageTone::neutral;
    QString label;
    std::function<void()> action;
    int duration = 0;
    bool undo = false;
    if (options.isObject()) {
        undo = options.property(QStringLiteral("undo")).toBool();
        tone = toneFromText(options.property(QStringLiteral("tone")).toString());
        const QJSValue l = options.property(QStringLiteral("actionLabel"));
        // Without this check a missing label would become the text "undefined".
        if (!l.isUndefined() && !l.isNull())
            label = l.toString();
        QJSValue handler = options.property(QStringLiteral("onAction"));
        if (handler.isCallable())
            action = [handler]() mutable { handler.call(); };
        const QJSValue d = options.property(QStringLiteral("durationMs"));
        if (d.isNumber())
            duration = d.toInt();
    }
    show(message, tone, label, std::move(action), duration);
    // show() has already set the flag if the label is the translated "Undo". This covers other
    // labels, needs an action to run, and signals again because the flag changed after show()
    // emitted.
    if (undo && !m_undoable && m_action) {
        m_undoable = true;
        emit snackbarChanged();
    }
}

void AppMessages::show(const QString &message, AppMessageTone tone, const QString &actionLabel,
                       std::function<void()> onAction, int durationMs)
{
    // Never more than one: the one shown goes at once.
    m_timer.stop();
    m_text = message;
    m_tone = tone;
    m_actionLabel = actionLabel;
    m_action = std::move(onAction);
    // Every screen's Undo is the same word, in either language.
    m_undoable = !actionLabel.isEmpty() && actionLabel == tr("Undo");
    // The :: picks the free function over the member getter of the same name.
    m_durationMs = ::snackbarDurationMs(tone, !actionLabel.isEmpty(), durationMs);
    m_visible = true;
    ++m_serial;
    m_timer.start(m_durationMs);
    emit snackbarChanged();
}

void AppMessages::triggerSnackbarAction()
{
    if (!m_visible)
        return;
    // Moved out before hideSnackbar() clears it and run last, so an action that shows a new
    // message doesn't have it hidden.
    auto action = std::move(m_action);
    m_action = nullptr;
    hideSnackbar();
    if (action)
        action();
}

bool AppMessages::undoFromKeyboard()
{
    if (!snackbarUndoable())
        return false;
    triggerSnackbarAction();
    return true;
}

void AppMessages::hideSnackbar()
{
    m_timer.stop();
    // Nothing shown means no signal. Otherwise the action is dropped too, releasing what it
    // captured.
    if (!m_visible)
        return;
    m_visible = false;
    m_action = nullptr;
    emit snackbarChanged();
}

void AppMessages::showConfirmDialog(const QString &title, const QString &message, const QString &confirmLabel,
                                    const QJSValue &answer)
{
    QJSValue callback = answer;
    confirm(title, message, confirmLabel, [callback](bool yes) mutable {
        if (callback.isCallable())
            callback.call({QJSValue(yes)});
    });
}

void AppMessages::confirm(const QString &title, const QString &message, const QString &confirmLabel,
                          std::function<void(bool)> answer)
{
    const int id = m_nextConfirm++;
    // Stored before the signal, since a directly connected slot may answer at once.
    m_answers.insert(id, std::move(answer));
    emit confirmRequested(id, title, message, confirmLabel);
}

void AppMessages::answerConfirm(int id, bool yes)
{
    // take() removes the entry, so a second answer or an unknown id yields an empty function and
    // does nothing.
    auto answer = m_answers.take(id);
    if (answer)
        answer(yes);
}

#include "features/app_lock/presentation/password_prompt_broker.h"

#include <QVariant>

#include <coroutine>

// One open request: its answer, and the verification waiting for it. The
// answer lives here rather than in the broker, so a verification resumed
// after the broker went away still finds it.
struct PendingPasswordAnswer {
    std::optional<SecretBytes> answer;
    std::coroutine_handle<> waiter;
    bool done = false;
};

namespace {

struct AnswerAwaiter {
    std::shared_ptr<PendingPasswordAnswer> pending;
    bool await_ready() const noexcept { return pending->done; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { pending->waiter = handle; }
    std::optional<SecretBytes> await_resume() { return std::move(pending->answer); }
};

// The usual request for the password, in the words PAM modules use. Anything
// else (a one-time code, a token) is shown as the system words it.
bool isPlainPasswordRequest(const QString &message)
{
    QString text = message.trimmed();
    while (text.endsWith(u':'))
        text.chop(1);
    text = text.trimmed();
    return text.isEmpty() || text.compare(QStringLiteral("Password"), Qt::CaseInsensitive) == 0;
}

// Overwrites the characters of `text` in place when its buffer is heap
// memory: a copy read from a text input shares the input's own buffer, so
// this reaches the input's copy too. Text that points into read-only data
// (a literal) is left alone.
void wipeSharedText(QString &text)
{
    if (text.isEmpty() || !text.data_ptr().isMutable())
        return;
    SecretBytes::wipeMemory(const_cast<QChar *>(text.constData()), static_cast<std::size_t>(text.size()) * sizeof(QChar));
}

} // namespace

PasswordPromptBroker::PasswordPromptBroker(QString accountName, QObject *parent)
    : QObject(parent), m_accountName(std::move(accountName))
{
}

PasswordPromptBroker::~PasswordPromptBroker()
{
    // A verification still waiting is answered "cancelled" rather than left
    // waiting for a prompt that no longer exists.
    finish(std::nullopt);
}

QCoro::Task<std::optional<SecretBytes>> PasswordPromptBroker::askPassword(QString reason, QString message, bool echo)
{
    if (m_pending)
        co_return std::nullopt;
    auto pending = std::make_shared<PendingPasswordAnswer>();
    m_pending = pending;
    setRequest(true, reason, isPlainPasswordRequest(message) ? QString() : message.trimmed(), echo);
    AnswerAwaiter awaiter{pending};
    std::optional<SecretBytes> answer = co_await awaiter;
    // `this` may be gone by now: only the request's own state is used.
    co_return std::move(answer);
}

void PasswordPromptBroker::submit(QObject *field)
{
    if (!m_pending) {
        wipeField(field);
        return;
    }
    finish(takeFromField(field));
}

void PasswordPromptBroker::cancel(QObject *field)
{
    wipeField(field);
    finish(std::nullopt);
}

SecretBytes PasswordPromptBroker::takeFromField(QObject *field)
{
    if (!field)
        return SecretBytes::fromUtf8("", 0);
    QString typed = field->property("text").toString();
    QByteArray utf8 = typed.toUtf8();
    SecretBytes secret = SecretBytes::fromUtf8(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    SecretBytes::wipeMemory(utf8.data(), static_cast<std::size_t>(utf8.size()));
    wipeSharedText(typed);
    typed = QString();
    // Setting the text (rather than clearing it) also drops the input's undo
    // history, which holds the typed characters.
    field->setProperty("text", QString());
    return secret;
}

void PasswordPromptBroker::wipeField(QObject *field)
{
    if (!field)
        return;
    QString typed = field->property("text").toString();
    wipeSharedText(typed);
    typed = QString();
    field->setProperty("text", QString());
}

void PasswordPromptBroker::finish(std::optional<SecretBytes> answer)
{
    std::shared_ptr<PendingPasswordAnswer> pending = std::move(m_pending);
    m_pending.reset();
    if (!pending)
        return;
    pending->answer = std::move(answer);
    pending->done = true;
    setRequest(false, QString(), QString(), false);
    if (std::coroutine_handle<> waiter = std::exchange(pending->waiter, nullptr))
        waiter.resume();
    emit answered();
}

void PasswordPromptBroker::setRequest(bool active, const QString &reason, const QString &message, bool echo)
{
    m_active = active;
    m_reason = reason;
    m_message = message;
    m_echo = echo;
    emit requestChanged();
}

#include "features/app_lock/data/device_authenticator.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <security/pam_appl.h>

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <vector>

// Owned jointly by the authenticator and each conversation, so a worker can still read the flag
// after the authenticator is gone.
struct DeviceAuthenticator::Shared {
    // Set when the authenticator goes away, so a waiting conversation stops.
    std::atomic<bool> closing{false};
};

namespace {

using Answer = std::optional<SecretBytes>;

// What the PAM conversation needs; lives until the PAM transaction ended.
struct Conversation {
    QObject *context; // lives on the interface thread
    PasswordPrompt *prompt;
    QString reason;
    std::shared_ptr<DeviceAuthenticator::Shared> shared;
};

// The parameters are taken by value because the coroutine outlives the queued call that starts it.
// Each result, an exception from the prompt included, ends in set_value, which wakes the worker.
QCoro::Task<> askOnInterfaceThread(PasswordPrompt *prompt, QString reason, QString message, bool echo,
                                   std::shared_ptr<std::promise<Answer>> promise)
{
    Answer answer;
    try {
        auto pending = prompt->askPassword(reason, message, echo);
        answer = co_await pending;
    } catch (...) {
        answer.reset();
    }
    try {
        promise->set_value(std::move(answer));
    } catch (const std::future_error &) {
    }
}

// Runs on the PAM worker: asks the prompt on the interface thread and waits
// for the answer. No answer (cancelled, prompt gone, shutting down) is none.
Answer askFromWorker(Conversation &conv, const QString &message, bool echo)
{
    auto promise = std::make_shared<std::promise<Answer>>();
    // The future has to be taken before the promise moves into the queued call below.
    std::future<Answer> future = promise->get_future();
    PasswordPrompt *prompt = conv.prompt;
    const QString reason = conv.reason;
    // Only the queued call holds the promise: if it is dropped without
    // running, the future reports a broken promise instead of hanging.
    const bool posted = QMetaObject::invokeMethod(
        conv.context,
        [prompt, reason, message, echo, promise = std::move(promise)]() mutable {
            askOnInterfaceThread(prompt, reason, message, echo, std::move(promise));
        },
        Qt::QueuedConnection);
    if (!posted)
        return std::nullopt;
    // Waiting in steps of 100 ms lets the worker notice closing even if the prompt is never
    // answered.
    while (future.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        if (conv.shared->closing)
            return std::nullopt;
    }
    try {
        // A dropped promise also makes the future ready; get() then throws future_error, which
        // becomes no answer.
        return future.get();
    } catch (const std::future_error &) {
        return std::nullopt;
    }
}

// Wipes the copied answers before freeing them. It may run over a partly filled array, because
// calloc left the entries not yet reached null.
void dropResponses(pam_response *responses, int count)
{
    for (int i = 0; i < count; ++i) {
        if (char *r = responses[i].resp) {
            SecretBytes::wipeMemory(r, std::strlen(r));
            std::free(r);
        }
    }
    std::free(responses);
}

// Called by PAM on the worker thread with one or more messages. The array is handed over only on
// success; each error path frees it and leaves *responses untouched.
int quillboxPamConversation(int count, const struct pam_message **messages,
                                       struct pam_response **responses, void *data)
{
    if (count <= 0 || count > PAM_MAX_NUM_MSG || !messages || !responses || !data)
        return PAM_CONV_ERR;
    auto *conv = static_cast<Conversation *>(data);
    auto *out = static_cast<pam_response *>(std::calloc(static_cast<std::size_t>(count), sizeof(pam_response)));
    if (!out)
        return PAM_BUF_ERR;
    for (int i = 0; i < count; ++i) {
        const pam_message *m = messages[i];
        switch (m->msg_style) {
        case PAM_PROMPT_ECHO_OFF:
        case PAM_PROMPT_ECHO_ON: {
            const QString text = QString::fromUtf8(m->msg ? m->msg : "");
            Answer answer = askFromWorker(*conv, text, m->msg_style == PAM_PROMPT_ECHO_ON);
            if (!answer) {
                dropResponses(out, count);
                return PAM_CONV_ERR;
            }
            // PAM takes this copy and frees it; ours is wiped when `answer` ends.
            auto *copy = static_cast<char *>(std::malloc(answer->size() + 1));
            if (!copy) {
                dropResponses(out, count);
                return PAM_BUF_ERR;
            }
            // Copies one byte more than size(), so data() must hold a terminating zero there; PAM
            // and the strlen in dropResponses both depend on it.
            std::memcpy(copy, answer->data(), answer->size() + 1);
            out[i].resp = copy;
            out[i].resp_retcode = 0;
            break;
        }
        case PAM_ERROR_MSG:
        case PAM_TEXT_INFO:
            // Nothing to answer; the outcome tells the user what happened.
            break;
        default:
            dropResponses(out, count);
            return PAM_CONV_ERR;
        }
    }
    *responses = out;
    return PAM_SUCCESS;
}

int runPam(const QByteArray &service, const QByteArray &user, Conversation *conv)
{
    const pam_conv pamConv{&quillboxPamConversation, conv};
    pam_handle_t *handle = nullptr;
    int rc = pam_start(service.constData(), user.constData(), &pamConv, &handle);
    if (rc != PAM_SUCCESS) {
        if (handle)
            pam_end(handle, rc);
        return rc;
    }
    rc = pam_authenticate(handle, 0);
    // The password alone is not enough: an account that is expired, locked
    // or not allowed in now must not unlock either. A password that has to
    // be changed first counts as refused; the system's own sign-in is the
    // place to change it.
    if (rc == PAM_SUCCESS)
        rc = pam_acct_mgmt(handle, 0);
    pam_end(handle, rc);
    return rc;
}

} // namespace

DeviceAuthenticator::DeviceAuthenticator(PamServiceConfig config, QObject *parent)
    : QObject(parent), m_config(std::move(config)), m_shared(std::make_shared<Shared>())
{
}

DeviceAuthenticator::~DeviceAuthenticator()
{
    m_shared->closing = true;
}

QString DeviceAuthenticator::currentUserName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, hence the fallback size.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd *result = nullptr;
    // An unknown user is reported by a null result with a return value of 0, so both are tested.
    // The name points into buffer and is converted before that goes away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || !result || !result->pw_name)
        return QString();
    return QString::fromLocal8Bit(result->pw_name);
}

bool DeviceAuthenticator::isAvailable()
{
    try {
        return m_config.resolve().has_value() && !currentUserName().isEmpty();
    } catch (...) {
        return false;
    }
}

AuthOutcome DeviceAuthenticator::outcomeFor(int pamResult)
{
    // Every PAM error counts as failed, never as unavailable: AppLockController::unlock switches
    // the lock off on unavailable, so a broken or cancelled verification must not yield it.
    return pamResult == PAM_SUCCESS ? AuthOutcome::success : AuthOutcome::failed;
}

QCoro::Task<AuthOutcome> DeviceAuthenticator::authenticate(QString reason)
{
    std::optional<QString> service;
    QString user;
    try {
        service = m_config.resolve();
        user = currentUserName();
    } catch (...) {
        // An error while looking things up does not prove that the device lacks a verification, so
        // it is not reported as unavailable.
        co_return AuthOutcome::failed;
    }
    if (!service || user.isEmpty())
        co_return AuthOutcome::unavailable;
    if (!m_prompt)
        co_return AuthOutcome::failed;

    auto conv = std::make_shared<Conversation>();
    conv->context = this;
    conv->prompt = m_prompt;
    conv->reason = reason;
    conv->shared = m_shared;
    const QByteArray serviceName = service->toUtf8();
    const QByteArray userName = user.toLocal8Bit();
    int rc = PAM_ABORT;
    try {
        // The lambda holds its own reference to conv, which keeps the conversation alive for as
        // long as runPam uses the raw pointer.
        QFuture<int> future = QtConcurrent::run([serviceName, userName, conv]() {
            return runPam(serviceName, userName, conv.get());
        });
        rc = co_await future;
    } catch (...) {
        rc = PAM_ABORT;
    }
    co_return outcomeFor(rc);
}

#pragma once

#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>
#include <QVariant>

#include <memory>
#include <optional>

// One answer that a coroutine waits for and a callback gives, in either
// order: an answer given before the wait (a dialog answered at once, a test
// answering synchronously) is kept, not lost. Shared with a shared_ptr
// between the waiter and whoever answers; only the first answer counts.
class AnswerBox : public QObject {
    Q_OBJECT
public:
    void set(const QVariant &value)
    {
        if (m_value)
            return;
        m_value = value;
        emit answered();
    }
    bool hasAnswer() const { return m_value.has_value(); }

    // The answer, waiting for it when it has not come yet.
    static QCoro::Task<QVariant> wait(std::shared_ptr<AnswerBox> box)
    {
        if (!box->m_value) {
            auto answered = qCoro(box.get(), &AnswerBox::answered);
            co_await answered;
        }
        co_return *box->m_value;
    }

signals:
    void answered();

private:
    std::optional<QVariant> m_value;
};

#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

// The warm-up and housekeeping steps that run behind the splash screen.
// Background steps are started and not awaited; warm-ups are awaited together
// with a minimum delay. Every step swallows its own failure, so the task
// always finishes.
class StartupTask : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application")
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    using Step = std::function<QCoro::Task<>()>;

    explicit StartupTask(QObject *parent);

    void addBackgroundStep(Step step);
    void addWarmUp(Step step);
    void setMinimumDurationMs(int ms) { m_minimumMs = ms; }

    bool running() const { return m_running; }
    // Starts the task once; later calls do nothing.
    void start();

signals:
    void runningChanged();
    void finished();

private:
    QCoro::Task<> run();
    std::vector<Step> m_background;
    std::vector<Step> m_warmUps;
    int m_minimumMs = 600;
    bool m_running = true;
    bool m_started = false;
};

#pragma once

#include "platform/time/Clock.h"

#include <QObject>

/// A timer on the application's clock. Starting a running timer starts it afresh.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(Clock& clock, QObject* parent = nullptr);
    ~Timer() override;

    void startOnce(Duration delay);
    void startRepeating(Duration interval);
    void stop();
    bool isRunning() const { return m_running; }

signals:
    void timeout();

private:
    friend class Clock;
    void start(Duration delay, std::optional<Duration> interval);
    void fire(Duration due);

    Clock& m_clock;
    std::optional<Duration> m_interval;
    bool m_running = false;
};

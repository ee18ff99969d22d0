// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timesource.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>
#include <vector>

// Real time: the monotonic clock, the event loop, and one precise Qt timer
// that wakes the program for every countdown.
//
// Countdowns run on a grid of whole milliseconds, so those that come due
// together fire together: in one wake-up, in the order in which they were
// created, followed by one repaint. A countdown that comes due while the
// program is busy fires once when it is free, and never while its own
// handler still runs (a modal box in it lets the others go on).
class QtTimeSource : public QObject, public TimeSource {
    Q_OBJECT
public:
    QtTimeSource();
    ~QtTimeSource() override;

    std::uint32_t TickCount() override;
    void ProcessMessages() override;
    std::unique_ptr<TimerSlot> CreateTimer(std::function<void()> due) override;

    // How often the timer has woken the program; for the benchmarks.
    std::int64_t WakeUps() const { return wakeUps_; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    class Slot;
    struct Countdown;

    void Start(Countdown& countdown, int intervalMs);
    void Stop(Countdown& countdown);
    void Forget(Countdown& countdown);
    std::int64_t NowMs() const;
    void Arm();
    void FireDue();

    QElapsedTimer clock_;
    std::vector<std::shared_ptr<Countdown>> countdowns_; // in creation order
    int timerId_ = 0;
    std::int64_t armedFor_ = -1;
    std::int64_t wakeUps_ = 0;
};

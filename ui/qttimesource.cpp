// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qttimesource.h"

#include "failure.h"
#include "waitms.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include <algorithm>

struct QtTimeSource::Countdown {
    std::function<void()> due;
    int intervalMs = 0;
    std::int64_t dueAtMs = 0;
    bool running = false;
    bool firing = false;
    std::uint64_t generation = 0; // changes at every start and stop
};

class QtTimeSource::Slot : public TimerSlot {
public:
    Slot(QtTimeSource& time, std::shared_ptr<Countdown> countdown) : time_(time), countdown_(std::move(countdown)) {}
    ~Slot() override { time_.Forget(*countdown_); }

    void Start(int intervalMs) override { time_.Start(*countdown_, intervalMs); }
    void Stop() override { time_.Stop(*countdown_); }

private:
    QtTimeSource& time_;
    std::shared_ptr<Countdown> countdown_;
};

QtTimeSource::QtTimeSource()
{
    clock_.start();
}

// A wait's countdown is this time's: no wait outlives it.
QtTimeSource::~QtTimeSource()
{
    EndWaits();
}

// Milliseconds of the monotonic clock, like a system tick counter.
std::uint32_t QtTimeSource::TickCount()
{
    return static_cast<std::uint32_t>(clock_.msecsSinceReference() + clock_.elapsed());
}

void QtTimeSource::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::unique_ptr<TimerSlot> QtTimeSource::CreateTimer(std::function<void()> due)
{
    auto countdown = std::make_shared<Countdown>();
    countdown->due = std::move(due);
    countdowns_.push_back(countdown);
    return std::make_unique<Slot>(*this, std::move(countdown));
}

// The countdown starts at the next whole millisecond, so a full interval
// passes before it fires.
void QtTimeSource::Start(Countdown& countdown, int intervalMs)
{
    if (intervalMs <= 0)
        throw Failure(tr("Nicht genügend Timer verfügbar"));
    countdown.intervalMs = intervalMs;
    countdown.dueAtMs = NowMs() + 1 + intervalMs;
    countdown.running = true;
    ++countdown.generation;
    Arm();
}

void QtTimeSource::Stop(Countdown& countdown)
{
    countdown.running = false;
    ++countdown.generation;
}

void QtTimeSource::Forget(Countdown& countdown)
{
    Stop(countdown);
    std::erase_if(countdowns_, [&](const auto& c) { return c.get() == &countdown; });
}

std::int64_t QtTimeSource::NowMs() const
{
    return clock_.elapsed();
}

// Wakes for the earliest due countdown; one that a handler still runs
// waits for the next wake-up after it.
void QtTimeSource::Arm()
{
    std::int64_t earliest = -1;
    for (const auto& c : countdowns_)
        if (c->running && !c->firing && (earliest < 0 || c->dueAtMs < earliest))
            earliest = c->dueAtMs;
    if (earliest == armedFor_ && timerId_ != 0)
        return;
    if (timerId_ != 0)
        killTimer(timerId_);
    timerId_ = 0;
    armedFor_ = earliest;
    if (earliest < 0)
        return;
    timerId_ = startTimer(static_cast<int>(std::max<std::int64_t>(0, earliest - NowMs())), Qt::PreciseTimer);
    if (timerId_ == 0)
        throw Failure(tr("Nicht genügend Timer verfügbar"));
}

void QtTimeSource::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timerId_)
        return;
    killTimer(timerId_);
    timerId_ = 0;
    armedFor_ = -1;
    ++wakeUps_;
    RunReportingFailures([this] { FireDue(); });
}

// The next due time stays on the countdown's own grid, so the rate holds
// and a late wake-up costs no more than the ticks it missed, which are not
// made up for.
void QtTimeSource::FireDue()
{
    const std::int64_t now = NowMs();
    std::vector<std::pair<std::shared_ptr<Countdown>, std::uint64_t>> due;
    for (const auto& c : countdowns_) {
        if (!c->running || c->firing || c->dueAtMs > now)
            continue;
        const std::int64_t missed = (now - c->dueAtMs) / c->intervalMs;
        c->dueAtMs += (missed + 1) * c->intervalMs;
        due.emplace_back(c, c->generation);
    }
    // Armed before the handlers run, so that a modal box in one of them
    // does not hold the others up.
    Arm();
    for (const auto& [countdown, generation] : due) {
        if (countdown->generation != generation || !countdown->running)
            continue;
        countdown->firing = true;
        RunReportingFailures(countdown->due);
        countdown->firing = false;
    }
    Arm();
}

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qttimerslot.h"

#include "failure.h"

#include <QTimerEvent>

// Runs a callback from a Qt timer, holding at most one timer id at a time; 0 means none.
QtTimerSlot::QtTimerSlot(std::function<void()> due) : due_(std::move(due)) {}

QtTimerSlot::~QtTimerSlot()
{
    Stop();
}

void QtTimerSlot::Start(int intervalMs)
{
    // Without this, a restart would lose the old id and leave that timer running.
    Stop();
    timerId_ = startTimer(intervalMs, Qt::PreciseTimer);
    if (timerId_ == 0)
        throw Failure(QStringLiteral("Nicht genügend Timer verfügbar"));
}

void QtTimerSlot::Stop()
{
    if (timerId_ != 0)
        killTimer(timerId_);
    timerId_ = 0;
}

void QtTimerSlot::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == timerId_)
        due_();
}

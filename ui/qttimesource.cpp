// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qttimesource.h"

#include "qttimerslot.h"

#include <QCoreApplication>

QtTimeSource::QtTimeSource()
{
    clock_.start();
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
    return std::make_unique<QtTimerSlot>(std::move(due));
}

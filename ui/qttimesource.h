// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timesource.h"

#include <QElapsedTimer>

// Real time: Qt's precise timers, the monotonic clock and the event loop.
class QtTimeSource : public TimeSource {
public:
    QtTimeSource();

    std::uint32_t TickCount() override;
    void ProcessMessages() override;
    std::unique_ptr<TimerSlot> CreateTimer(std::function<void()> due) override;

private:
    QElapsedTimer clock_;
};

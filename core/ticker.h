// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timesource.h"

#include <functional>
#include <memory>

// A periodic ticker with an interval, an enabled flag and one handler.
// Switching it to the state it already has changes nothing, so a running
// countdown is never restarted by switching it on again.
//
// Neither copied nor moved: the countdown calls back into this very object.
class Ticker {
public:
    Ticker(TimeSource& time, int intervalMs, bool enabled, std::function<void()> handler);
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;
    Ticker(Ticker&&) = delete;
    Ticker& operator=(Ticker&&) = delete;

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    int Interval() const { return interval_; }

private:
    void Fire();

    int interval_;
    bool enabled_ = false;
    std::function<void()> handler_;
    std::unique_ptr<TimerSlot> slot_;
};

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timesource.h"

#include <cstdint>
#include <functional>
#include <memory>

// A periodic ticker with an interval, an enabled flag and one handler.
// Switching it to the state it already has changes nothing, so a running
// countdown is never restarted by switching it on again.
//
// Held, it keeps what was left of its current interval: Resume carries on
// from there, so a hold neither gains nor loses a tick. Switching it on or
// off while it is held takes effect at the resume, a switch on with a full
// interval.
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

    void Hold();
    void Resume();
    bool Held() const { return held_; }

private:
    void Start(int firstMs); // the countdown, a first tick after firstMs
    void Fire();

    TimeSource& time_;
    int interval_;
    bool enabled_ = false;
    bool held_ = false;
    int left_ = 0;                    // while held: ms to the next tick
    bool resuming_ = false;           // counting down the rest of an interval
    std::uint32_t intervalStart_ = 0; // tick count at which the current interval began
    std::function<void()> handler_;
    std::unique_ptr<TimerSlot> slot_;
};

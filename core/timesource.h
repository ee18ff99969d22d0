// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// One periodic countdown handed out by a TimeSource. Start (re)arms it to fire
// one interval from now and then once per interval; Stop cancels it.
class TimerSlot {
public:
    virtual ~TimerSlot() = default;
    virtual void Start(int intervalMs) = 0;
    virtual void Stop() = 0;
};

// The seam through which the game sees time: tick scheduling, the millisecond
// counter and the drain of pending events. The running game uses Qt's timers
// and event loop; tests use virtual time and play a minute in milliseconds.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    // Milliseconds, wrapping at 2^32.
    virtual std::uint32_t TickCount() = 0;

    // Handles every pending event (ticks, keys, clicks, repaints) and returns.
    virtual void ProcessMessages() = 0;

    // A countdown that calls `due` on each expiry. Expiries never pile up: one
    // that comes due while the program is busy fires once when it is free.
    virtual std::unique_ptr<TimerSlot> CreateTimer(std::function<void()> due) = 0;
};

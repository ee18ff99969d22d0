// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ticker.h"

#include "failure.h"

#include <algorithm>
#include <utility>

Ticker::Ticker(TimeSource& time, int intervalMs, bool enabled, std::function<void()> handler)
    : time_(time), interval_(intervalMs), handler_(std::move(handler)), slot_(time.CreateTimer([this] { Fire(); }))
{
    SetEnabled(enabled);
}

void Ticker::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    if (held_)
        left_ = interval_;
    else if (enabled)
        Start(interval_);
    else
        slot_->Stop();
    resuming_ = false;
    enabled_ = enabled;
}

// A tick that is due but not yet fired keeps one millisecond to go, as the
// countdown cannot be armed for none.
void Ticker::Hold()
{
    if (held_)
        return;
    held_ = true;
    if (!enabled_)
        return;
    const auto gone = static_cast<std::int32_t>(time_.TickCount() - intervalStart_);
    left_ = std::clamp(interval_ - gone, 1, interval_);
    slot_->Stop();
}

void Ticker::Resume()
{
    if (!held_)
        return;
    held_ = false;
    if (!enabled_)
        return;
    Start(left_);
    intervalStart_ -= static_cast<std::uint32_t>(interval_ - left_);
    resuming_ = left_ != interval_;
}

void Ticker::Start(int firstMs)
{
    slot_->Start(firstMs);
    intervalStart_ = time_.TickCount();
}

// The rest of an interval is counted down once; the ticks after it come at
// the full interval again.
void Ticker::Fire()
{
    intervalStart_ = time_.TickCount();
    if (std::exchange(resuming_, false))
        slot_->Start(interval_);
    RunReportingFailures(handler_);
}

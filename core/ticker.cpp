// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ticker.h"

#include "failure.h"

Ticker::Ticker(TimeSource& time, int intervalMs, bool enabled, std::function<void()> handler)
    : interval_(intervalMs), handler_(std::move(handler)), slot_(time.CreateTimer([this] { Fire(); }))
{
    SetEnabled(enabled);
}

void Ticker::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    if (enabled)
        slot_->Start(interval_);
    else
        slot_->Stop();
    enabled_ = enabled;
}

void Ticker::Fire()
{
    RunReportingFailures(handler_);
}

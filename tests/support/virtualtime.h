// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timesource.h"

#include <cstdint>
#include <vector>

// Deterministic time for tests. Nothing moves on its own: Advance lets
// virtual milliseconds pass one by one and fires every countdown that comes
// due. A drain (ProcessMessages) handles posted Qt events and lets one virtual
// millisecond pass, so a busy wait of a second takes a thousand drains.
class VirtualTime : public TimeSource {
public:
    explicit VirtualTime(std::uint32_t startTick = 0);
    ~VirtualTime() override;

    std::uint32_t TickCount() override;
    void ProcessMessages() override;
    std::unique_ptr<TimerSlot> CreateTimer(std::function<void()> due) override;

    void Advance(std::int64_t ms);
    std::int64_t Now() const { return now_; }

private:
    struct Slot;
    class Handle;

    void StepOneMillisecond();

    std::uint32_t startTick_;
    std::int64_t now_ = 0;
    std::vector<Slot*> slots_;
};

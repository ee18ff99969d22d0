// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "virtualtime.h"

#include "waitms.h"

#include <QCoreApplication>

#include <algorithm>

// Counts virtual milliseconds in now_ and runs a countdown's callback once the count reaches its
// due time. CreateTimer hands out a Handle that owns its Slot, while slots_ merely points to it;
// as the Handle refers back to the VirtualTime, it must not outlive it. Advance and
// ProcessMessages both send posted Qt events before each step, and StepOneMillisecond runs the
// callbacks.
struct VirtualTime::Slot {
    std::function<void()> due;
    bool active = false;
    bool firing = false;
    int interval = 0;
    std::int64_t dueAt = 0;
};

class VirtualTime::Handle : public TimerSlot {
public:
    Handle(VirtualTime& time, Slot* slot) : time_(time), slot_(slot) {}
    ~Handle() override
    {
        std::erase(time_.slots_, slot_);
        delete slot_;
    }
    void Start(int intervalMs) override
    {
        slot_->active = true;
        slot_->interval = intervalMs;
        slot_->dueAt = time_.now_ + intervalMs;
    }
    void Stop() override { slot_->active = false; }

private:
    VirtualTime& time_;
    Slot* slot_;
};

VirtualTime::VirtualTime(std::uint32_t startTick) : startTick_(startTick) {}

// A wait's countdown is this time's: no wait outlives it.
VirtualTime::~VirtualTime()
{
    EndWaits();
}

std::uint32_t VirtualTime::TickCount()
{
    return startTick_ + static_cast<std::uint32_t>(now_);
}

void VirtualTime::ProcessMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents();
    StepOneMillisecond();
}

std::unique_ptr<TimerSlot> VirtualTime::CreateTimer(std::function<void()> due)
{
    auto* slot = new Slot{std::move(due)};
    slots_.push_back(slot);
    return std::make_unique<Handle>(*this, slot);
}

void VirtualTime::Advance(std::int64_t ms)
{
    // The target is fixed up front, so milliseconds that a handler lets pass by draining count
    // towards it.
    const std::int64_t until = now_ + ms;
    while (now_ < until) {
        if (QCoreApplication::instance())
            QCoreApplication::sendPostedEvents();
        StepOneMillisecond();
    }
}

void VirtualTime::StepOneMillisecond()
{
    ++now_;
    // Like Qt's timers: the due ones fire in order of their due time, a timer
    // never fires inside its own handler, and missed periods do not pile up.
    std::vector<Slot*> due;
    for (Slot* slot : slots_)
        if (slot->active && !slot->firing && slot->dueAt <= now_)
            due.push_back(slot);
    std::stable_sort(due.begin(), due.end(), [](Slot* a, Slot* b) { return a->dueAt < b->dueAt; });
    for (Slot* slot : due) {
        // An earlier handler of this round may have destroyed this timer, so the pointer is looked
        // up before it is read.
        if (std::find(slots_.begin(), slots_.end(), slot) == slots_.end())
            continue;
        if (!slot->active || slot->firing || slot->dueAt > now_)
            continue;
        // Set before the callback runs, so that a Start or Stop in there has the last word. With
        // interval 10 and due time 20, a slot reached at 45 would get 30, which is past, and so
        // gets 55.
        slot->dueAt += slot->interval;
        if (slot->dueAt <= now_)
            slot->dueAt = now_ + slot->interval;
        slot->firing = true;
        slot->due();
        if (std::find(slots_.begin(), slots_.end(), slot) != slots_.end())
            slot->firing = false;
    }
}

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "waitms.h"
#include "waitstack.h"

#include "failure.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Waiting {
    WaitStack::WaitId id;
    std::function<void()> rest;
    std::unique_ptr<TimerSlot> countdown; // a WaitMs's; none for a box
    bool over = false;
};

// The last begun on top.
std::vector<std::unique_ptr<Waiting>>& Waits()
{
    static std::vector<std::unique_ptr<Waiting>> waits;
    return waits;
}

WaitStack::WaitId lastId = 0;

bool TopIsOver()
{
    return !Waits().empty() && Waits().back()->over;
}

void ResumeTop();

// As a nested wait's loop would, the one below handles the events that are
// pending before it finds itself over too.
void ResumeNextPass()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, &ResumeTop, Qt::QueuedConnection);
    else
        ResumeTop();
}

void ResumeTop()
{
    if (!TopIsOver())
        return;
    const std::unique_ptr<Waiting> done = std::move(Waits().back());
    Waits().pop_back();
    if (done->rest)
        RunReportingFailures(done->rest);
    if (TopIsOver())
        ResumeNextPass();
}

void Keep(WaitStack::WaitId id, std::function<void()> rest, std::unique_ptr<TimerSlot> countdown = nullptr)
{
    Waits().push_back(std::make_unique<Waiting>(Waiting{id, std::move(rest), std::move(countdown)}));
}

} // namespace

WaitStack::WaitId WaitStack::Begin(std::function<void()> rest)
{
    Keep(++lastId, std::move(rest));
    return lastId;
}

void WaitStack::End(WaitId id)
{
    const auto waiting = std::find_if(Waits().begin(), Waits().end(), [id](const auto& w) { return w->id == id; });
    if (waiting == Waits().end())
        return;
    (*waiting)->over = true;
    if ((*waiting)->countdown)
        (*waiting)->countdown->Stop();
    ResumeTop();
}

// The countdown is armed before the wait is kept, so a wait that cannot
// be armed fails as its handler's step and leaves no wait behind.
void WaitMs(TimeSource& time, std::int32_t ms, std::function<void()> then)
{
    const WaitStack::WaitId id = ++lastId;
    std::unique_ptr<TimerSlot> countdown = time.CreateTimer([id] { WaitStack::End(id); });
    countdown->Start(std::max<std::int32_t>(ms, 1));
    Keep(id, std::move(then), std::move(countdown));
}

void EndWaits()
{
    Waits().clear();
}

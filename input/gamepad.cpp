// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamepad.h"

#include "failure.h"
#include "modules.h"
#include "paddriver.h"
#include "threadname.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
constexpr auto IntervalWithoutPad = 1000ms;
constexpr auto IntervalWithPad = 10ms;
// A set-up still blocked in SDL when the program ends is left behind.
constexpr auto StoppingDeadline = 1s;

// Without the module or SDL's controller support the game plays on the keyboard.
std::unique_ptr<PadDriver> CreatePadDriver()
{
    QStringList errors;
    const auto entry = reinterpret_cast<PadDriverEntry>(
        ResolveModuleEntry(QStringLiteral("brambleknot-pad"), BK_PAD_DRIVER_ENTRY, errors));
    if (!entry) {
        qWarning("Keine Gamepads, das Spiel läuft mit der Tastatur: %s", qPrintable(errors.join(QStringLiteral("; "))));
        return nullptr;
    }
    std::string error;
    std::unique_ptr<PadDriver> driver(entry(error));
    if (!driver)
        qWarning("Keine Gamepads (%s), das Spiel läuft mit der Tastatur", error.c_str());
    return driver;
}

} // namespace

// What the pad thread and the window's thread share. The window's side may
// be gone first, so the thread holds it too.
struct Gamepad::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    Gamepad* receiver; // null once it is gone
    std::vector<PadEvent> events;
    std::promise<void> finished;

    explicit Shared(Gamepad* gamepad) : receiver(gamepad) {}

    // One call on the window's thread takes everything that came before it.
    void Deliver(const std::vector<PadEvent>& more)
    {
        const std::lock_guard lock(mutex);
        if (!receiver || more.empty())
            return;
        if (events.empty())
            QMetaObject::invokeMethod(receiver, &Gamepad::TakeEvents, Qt::QueuedConnection);
        events.insert(events.end(), more.begin(), more.end());
    }

    void AnnounceReady()
    {
        const std::lock_guard lock(mutex);
        if (receiver)
            QMetaObject::invokeMethod(receiver, &Gamepad::Ready, Qt::QueuedConnection);
    }

    // False when the program is ending.
    bool Sleep(std::chrono::milliseconds interval)
    {
        std::unique_lock lock(mutex);
        return !wake.wait_for(lock, interval, [this] { return stopping; });
    }

    void Run()
    {
        NameThisThread("pads");
        std::unique_ptr<PadDriver> driver = CreatePadDriver();
        AnnounceReady();
        if (driver) {
            do
                Deliver(driver->Poll());
            while (Sleep(driver->AnyPadAttached() ? IntervalWithPad : IntervalWithoutPad));
        }
        driver.reset();
        finished.set_value();
    }
};

Gamepad::Gamepad(std::function<void(const PadEvent&)> take)
    : take_(std::move(take)), shared_(std::make_shared<Shared>(this))
{
}

Gamepad::~Gamepad()
{
    if (!thread_.joinable())
        return;
    auto finished = shared_->finished.get_future();
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->receiver = nullptr;
        shared_->stopping = true;
    }
    shared_->wake.notify_all();
    if (finished.wait_for(StoppingDeadline) == std::future_status::ready)
        thread_.join();
    else
        thread_.detach();
}

void Gamepad::Start()
{
    if (!thread_.joinable())
        thread_ = std::thread([shared = shared_] { shared->Run(); });
}

void Gamepad::TakeEvents()
{
    std::vector<PadEvent> events;
    {
        const std::lock_guard lock(shared_->mutex);
        events.swap(shared_->events);
    }
    for (const PadEvent& event : events)
        RunReportingFailures([this, &event] { take_(event); });
}

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Pad latency: the whole program on real time, with a game pad inside SDL.
// How long a pad plugged in takes until it plays; how long its A takes to
// start the game; how long a D-pad direction, pressed and released at random
// moments, takes to switch the square's ticker on and off; how long a pad
// pulled out with a direction held takes to let go of it. Fails when a
// direction takes longer than one game step (20 ms), or a pad longer than
// 2 s. The start is timed to its end, after the arena is drawn and the crash
// sounds are prepared; it is shown for comparison.
//
//   bench_padlatency [presses]     (default 100)

#include "program.h"
#include "qttimesource.h"
#include "virtualpad.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the event loop until `done`, or for at most 3 s; the milliseconds from
// `start` until `done` was seen, or a negative number.
double WaitFor(const std::function<bool()>& done, Clock::time_point start = Clock::now())
{
    bool late = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&late] { late = true; });
    deadline.start(3000);
    while (!done() && !late)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return late ? -1 : MsSince(start);
}

// A single-figure measurement, checked against its mark.
bool Report(const char* what, double ms, double mark)
{
    const bool met = ms >= 0 && ms <= mark;
    std::printf("%-46s %8.1f ms  (mark %.0f ms)%s\n", what, ms, mark, met ? "" : "  MISSED");
    return met;
}

bool ReportSpread(const char* what, std::vector<double> ms, double mark)
{
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double share) { return ms[static_cast<size_t>(share * static_cast<double>(ms.size() - 1))]; };
    const bool met = ms.front() >= 0 && ms.back() <= mark;
    const auto late = std::count_if(ms.begin(), ms.end(), [mark](double m) { return m > mark; });
    std::printf("%-46s median %.1f ms, 95 %% %.1f ms, max %.1f ms; %td of %zu over the mark of %.0f ms%s\n", what,
                at(0.5), at(0.95), ms.back(), late, ms.size(), mark, met ? "" : "  MISSED");
    return met;
}

// The obstacles stand still, so that the square, sent left and right in
// turn, plays as long as the benchmark lasts.
void StopObstacles(Game& game)
{
    for (int id = Game::TH1; id < Game::TickerCount; ++id) {
        if (id != Game::TZeit)
            Game::ForTests(game).TickerAt(Game::TickerId(id)).SetEnabled(false);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    VirtualPad::HideRealPads();
    QApplication application(argc, argv);
    const int presses = argc > 1 ? std::atoi(argv[1]) : 100;
    QtTimeSource time;
    Program program(time);
    Game& game = program.Form1().GameModel();
    program.Show();
    program.Form1().activateWindow();
    bool ready = false;
    QObject::connect(&program.Pads(), &Gamepad::Ready, [&ready] { ready = true; });
    if (WaitFor([&ready] { return ready && QGuiApplication::applicationState() == Qt::ApplicationActive; }) < 0) {
        std::printf("the window did not become active, or the pads were not set up\n");
        return 1;
    }

    bool met = true;
    auto pad = std::make_unique<VirtualPad>();
    met &= Report("pad plugged in until it plays", WaitFor([&pad] { return pad->Taken(); }), 2000);

    auto start = Clock::now();
    pad->Press(SDL_CONTROLLER_BUTTON_A);
    std::printf("%-46s %8.1f ms  (with the start's own work, for comparison)\n", "A until the game has started",
                WaitFor([&game] { return game.State().Running; }, start));
    pad->Release(SDL_CONTROLLER_BUTTON_A);
    StopObstacles(game);

    std::mt19937 random(20);
    std::uniform_int_distribution<int> pauseUs(0, 30000);
    std::vector<double> latencies;
    for (int i = 0; i < presses; ++i) {
        const auto [button, ticker] = i % 2 ? std::pair{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Game::TRe}
                                            : std::pair{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Game::TLi};
        for (bool down : {true, false}) {
            std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(random)));
            start = Clock::now();
            down ? pad->Press(button) : pad->Release(button);
            latencies.push_back(WaitFor([&, ticker = ticker] { return game.TickerAt(ticker).Enabled() == down; }, start));
        }
    }
    met &= ReportSpread("D-pad press or release until the square's ticker", latencies, 20);

    pad->Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    WaitFor([&game] { return game.TickerAt(Game::TLi).Enabled(); });
    start = Clock::now();
    pad.reset();
    met &= Report("pad pulled out until the square stops",
                  WaitFor([&game] { return !game.TickerAt(Game::TLi).Enabled(); }, start), 2000);
    std::printf("game still running at the end: %s\n", game.State().Running ? "yes" : "NO");
    return met && game.State().Running ? 0 : 1;
}

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of one step of a mover and of the player square, the work that every
// tick of their tickers does. The handlers are called directly; time stands
// still, so no ticker fires in between.
#include "crashsounds.h"
#include "game.h"
#include "gamescreen.h"
#include "timesource.h"

#include <benchmark/benchmark.h>

namespace {

class StillTime : public TimeSource {
    class Slot : public TimerSlot {
        void Start(int) override {}
        void Stop() override {}
    };

public:
    std::uint32_t TickCount() override { return 0; }
    void ProcessMessages() override {}
    std::unique_ptr<TimerSlot> CreateTimer(std::function<void()>) override { return std::make_unique<Slot>(); }
};

class NoScreen : public GameScreen {
    void SetClockCaption(const QString&) override {}
    void SetLevelCaption(const QString&) override {}
    void SetLevelColour(Colour) override {}
    void HideStartButton() override {}
    void EnableRestartButton() override {}
    void ReleaseRestartButtonFocus() override {}
    void RefreshHighscoreList() override {}
    void ShowScoreDialog() override {}
    void SetScoreCaption(const QString&) override {}
    void FocusNameField() override {}
    void ShowPause(bool) override {}
};

class NoSounds : public CrashSounds {
    void Prepare() override {}
    void Play(std::int32_t) override {}
};

struct Bench {
    StillTime time;
    NoScreen screen;
    NoSounds sounds;
    Game game{time, screen, sounds, [] { return 1u; }};

    Bench() { game.DrawWalls(); }
};

// H1 (40×40) runs to and fro across the floor, turning at the side walls.
void MoverStepH1(benchmark::State& state)
{
    Bench b;
    Game::ForTests(b.game).State().Movers[H1] = {20, 200, DirRight};
    for (auto _ : state)
        b.game.MoverTimer(H1);
    benchmark::DoNotOptimize(b.game.State().Movers[H1]);
}
BENCHMARK(MoverStepH1);

// HV2 (30×30) steers and steps towards a target that jumps to the other side
// whenever it arrives; nothing black is drawn, so the game never ends.
void MoverStepHV2(benchmark::State& state)
{
    Bench b;
    GameState& s = Game::ForTests(b.game).State();
    s.Movers[HV2] = {60, 200, DirNone};
    s.PlayerX = 600;
    s.PlayerY = 205;
    for (auto _ : state) {
        b.game.THV2Timer();
        if (s.Movers[HV2].X + 5 == s.PlayerX)
            s.PlayerX = s.PlayerX == 600 ? 100 : 600;
    }
    benchmark::DoNotOptimize(s.Movers[HV2]);
}
BENCHMARK(MoverStepHV2);

// The square walks right from the start place to X 600 and back.
void PlayerStep(benchmark::State& state)
{
    Bench b;
    b.game.BStartClick();
    const GameState& s = b.game.State();
    bool right = true;
    for (auto _ : state) {
        right ? b.game.TReTimer() : b.game.TLiTimer();
        if (s.PlayerX == 600 || s.PlayerX == 100)
            right = s.PlayerX == 100;
    }
    benchmark::DoNotOptimize(s.PlayerX);
}
BENCHMARK(PlayerStep);

} // namespace

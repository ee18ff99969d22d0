// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamestate.h"
#include "playfield.h"
#include "ticker.h"

#include <cstdint>
#include <functional>

class CrashSounds;
class GameScreen;
class TimeSource;

// The game itself: its state, the arena raster, the fourteen tickers and
// their handlers, the start, restart and crash of a game. It knows the window
// only through GameScreen and the sounds only through CrashSounds.
class Game {
public:
    // Where TRi takes its seed from at every tick; the high-resolution clock
    // unless a test wants a fixed sequence.
    using SeedSource = std::function<std::uint32_t()>;

    Game(TimeSource& time, GameScreen& screen, CrashSounds& sounds, SeedSource seeds = ClockSeed);

    GameState& State() { return state_; }
    const GameState& State() const { return state_; }
    Playfield& Field() { return field_; }

    // Window creation: the walls and the obstacles' places before the first game.
    void DrawWalls();
    void PlaceObstacles();

    void BStartClick();
    void BBNeuClick();
    void TZeitTimer();
    void GameOver();

    // Arrow keys by their KeyCode; other keys change nothing.
    void ArrowKeyDown(int key);
    void ArrowKeyUp(int key);

    void TLiTimer();
    void TObTimer();
    void TReTimer();
    void TUnTimer();
    void TRiTimer();
    void ObstacleTimer(MoverIndex index);
    void THV1Timer();
    void THV2Timer();

    static std::uint32_t ClockSeed();

private:
    Ticker* ArrowTicker(int key);
    void PlayerStep(int dx, int dy);
    void EraseMover(MoverIndex index);
    void StartMoverPlaces();

    TimeSource& time_;
    GameScreen& screen_;
    CrashSounds& sounds_;
    SeedSource seeds_;
    GameState state_;
    Playfield field_;

public:
    // The tickers in the order the window creates them.
    Ticker TLi;
    Ticker TOb;
    Ticker TUn;
    Ticker TRe;
    Ticker TZeit;
    Ticker TH1;
    Ticker TH2;
    Ticker TRi;
    Ticker TH3;
    Ticker THV1;
    Ticker THV2;
    Ticker TH4;
    Ticker TH5;
    Ticker TH6;
};

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamestate.h"
#include "keycodes.h"
#include "playfield.h"
#include "ticker.h"

#include <QCoreApplication>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class CrashSounds;
class GameScreen;
class TimeSource;

// Where the game stands, as the keys and the pause see it. A start whose
// crash sounds failed to open runs a game with the start button still
// shown: its phase is Running, and FirstGameStarted() stays false.
enum class GamePhase {
    BeforeFirstGame, // the movers wander; no key moves anything
    Running,
    Paused,      // every ticker held
    RestartWait, // the restart's one-second wait: play goes on, no pause
    Over,        // crashed, until the next start
};

// The game itself: its state, the arena raster, the fourteen tickers and
// their handlers, the start, restart and crash of a game. It knows the window
// only through GameScreen and the sounds only through CrashSounds.
class Game {
    Q_DECLARE_TR_FUNCTIONS(Game)

public:
    // Where TRi takes its seed from at every tick; the high-resolution clock
    // unless a test wants a fixed sequence.
    using SeedSource = std::function<std::uint32_t()>;

    // The tickers, in the order the window creates them. The names are German.
    enum TickerId {
        TLi,   // links: the square steps left while its arrow key is held
        TOb,   // oben: the square steps up
        TUn,   // unten: the square steps down
        TRe,   // rechts: the square steps right
        TZeit, // Zeit: the clock, one second of score per tick
        TH1,   // Hindernis 1: mover H1 takes a step
        TH2,   // Hindernis 2: mover H2 takes a step
        TRi,   // Richtung: H1 to H5 take new random directions
        TH3,   // Hindernis 3: mover H3 takes a step
        THV1,  // Hindernis-Verfolger 1: the chaser HV1 steers and steps
        THV2,  // Hindernis-Verfolger 2: the chaser HV2 steers and steps
        TH4,   // Hindernis 4: mover H4 takes a step
        TH5,   // Hindernis 5: mover H5 takes a step
        TH6,   // Hindernis 6: mover H6 takes a step
        TickerCount
    };

    struct TickerRow {
        const char* name;
        int intervalMs;
        bool initiallyOn; // runs from window creation
        void (*handler)(Game& game);
    };

    // What builds the tickers, one row per TickerId in the same order.
    static const std::array<TickerRow, TickerCount> TickerTable;

    Game(TimeSource& time, GameScreen& screen, CrashSounds& sounds, SeedSource seeds = ClockSeed);

    const GameState& State() const { return state_; }
    const Playfield& Field() const { return field_; }
    const Ticker& TickerAt(TickerId id) const { return *tickers_[id]; }

    GamePhase Phase() const;
    bool Paused() const { return Phase() == GamePhase::Paused; }
    // BStart has done its work: the first game of the run is on or over.
    bool FirstGameStarted() const { return firstGameStarted_; }

    // Write access for tests and benchmarks, which set up scenes that play
    // would take long to reach and run the tickers' handlers by hand. The
    // window has none.
    class ForTests {
    public:
        explicit ForTests(Game& game) : game_(game) {}
        GameState& State() const { return game_.state_; }
        Playfield& Field() const { return game_.field_; }
        Ticker& TickerAt(TickerId id) const { return *game_.tickers_[id]; }
        // One tick of the ticker's handler, whether the ticker runs or not.
        void Tick(TickerId id) const { TickerTable[id].handler(game_); }
        // One step of a mover, a chaser without its steering.
        void StepMover(MoverIndex index) const { game_.MoverTimer(index); }

    private:
        Game& game_;
    };

    // Window creation: the walls and the movers' places before the first game.
    void DrawWalls();
    void PlaceMovers();
    // Draws H1 to H4 where they were placed, as their first steps (which have
    // no direction yet) would: the window's first frame shows all four,
    // whichever of their tickers comes first.
    void DrawPlacedMovers();

    void BStartClick();
    void BBNeuClick();
    void GameOver();

    // Arrow keys; other keys change nothing. A press during a pause changes
    // nothing either; a release still stops its ticker.
    void ArrowKeyDown(KeyCode key);
    void ArrowKeyUp(KeyCode key);

    // The pause holds every ticker with what was left of its interval and
    // covers the arena. Only a running game pauses, and not in the restart's
    // wait; a start ends the pause.
    void TogglePause();
    // The player has left the game's windows. A pause asked for in the
    // restart's wait comes when the wait is over, if the game still runs.
    void PauseOnLeaving();

    static std::uint32_t ClockSeed();

private:
    // The tickers' handlers, reached through TickerTable.
    void TLiTimer();
    void TObTimer();
    void TReTimer();
    void TUnTimer();
    void TZeitTimer();
    void TRiTimer();
    void MoverTimer(MoverIndex index);
    void THV1Timer();
    void THV2Timer();

    Ticker& TickerOf(TickerId id) { return *tickers_[id]; }
    Ticker* ArrowTicker(KeyCode key);
    void PlayerStep(int dx, int dy);
    void EraseMover(MoverIndex index);
    void FillMoverBox(MoverIndex index, Colour colour);
    void StartMoverPlaces();
    void SetPaused(bool paused);

    TimeSource& time_;
    GameScreen& screen_;
    CrashSounds& sounds_;
    SeedSource seeds_;
    GameState state_;
    Playfield field_;
    std::array<std::unique_ptr<Ticker>, TickerCount> tickers_;
    bool firstGameStarted_ = false;
    int restartWaits_ = 0; // nested ones count each
    // Held, or asked for in the restart's wait and due at its end.
    enum class Pause { Off, Held, AfterTheWait } pause_ = Pause::Off;
};

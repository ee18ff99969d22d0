// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include "crashsounds.h"
#include "gamescreen.h"
#include "keycodes.h"
#include "moverstep.h"

#include "waitms.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <utility>

namespace {

constexpr int PlayerSide = 20;
constexpr int Step = 5;

struct Level {
    std::int32_t elapsed;
    const char* caption;
    Game::TickerId ticker;
    std::optional<Colour> colour; // none: the colour stays
};

constexpr Level LevelSchedule[] = {
    {10, QT_TRANSLATE_NOOP("Game", "Stufe 2"), Game::THV1, std::nullopt},
    {20, QT_TRANSLATE_NOOP("Game", "Stufe 3"), Game::TH3, std::nullopt},
    {30, QT_TRANSLATE_NOOP("Game", "Stufe 4"), Game::THV2, clYellow},
    {40, QT_TRANSLATE_NOOP("Game", "Stufe 5"), Game::TH4, std::nullopt},
    {50, QT_TRANSLATE_NOOP("Game", "Stufe 6"), Game::TH5, std::nullopt},
    {60, QT_TRANSLATE_NOOP("Game", "Stufe 7"), Game::TH6, clRed},
};

// The places of H1 to H4 at window creation, and of H1 to H6 at a start.
constexpr Mover WindowPlaces[] = {{500, 300, DirNone}, {200, 300, DirNone}, {100, 300, DirNone}, {360, 300, DirNone}};
constexpr Mover StartPlaces[] = {{500, 250, DirDown},  {400, 250, DirUp},   {300, 250, DirRight},
                                 {360, 250, DirRight}, {340, 280, DirDown}, {340, 280, DirUp}};

QString TwoDigits(std::int32_t value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

const std::array<Game::TickerRow, Game::TickerCount> Game::TickerTable = {{
    {"TLi", 50, false, [](Game& game) { game.TLiTimer(); }},
    {"TOb", 50, false, [](Game& game) { game.TObTimer(); }},
    {"TUn", 50, false, [](Game& game) { game.TUnTimer(); }},
    {"TRe", 50, false, [](Game& game) { game.TReTimer(); }},
    {"TZeit", 1000, false, [](Game& game) { game.TZeitTimer(); }},
    {"TH1", 40, true, [](Game& game) { game.MoverTimer(H1); }},
    {"TH2", 30, true, [](Game& game) { game.MoverTimer(H2); }},
    {"TRi", 1000, true, [](Game& game) { game.TRiTimer(); }},
    {"TH3", 20, true, [](Game& game) { game.MoverTimer(H3); }},
    {"THV1", 100, false, [](Game& game) { game.THV1Timer(); }},
    {"THV2", 250, false, [](Game& game) { game.THV2Timer(); }},
    {"TH4", 20, true, [](Game& game) { game.MoverTimer(H4); }},
    {"TH5", 15, false, [](Game& game) { game.MoverTimer(H5); }},
    {"TH6", 15, false, [](Game& game) { game.MoverTimer(H6); }},
}};

Game::Game(TimeSource& time, GameScreen& screen, CrashSounds& sounds, SeedSource seeds)
    : time_(time), screen_(screen), sounds_(sounds), seeds_(std::move(seeds))
{
    for (int id = 0; id < TickerCount; ++id) {
        const TickerRow& row = TickerTable[id];
        tickers_[id] = std::make_unique<Ticker>(time, row.intervalMs, row.initiallyOn,
                                                [this, handler = row.handler] { handler(*this); });
    }
}

void Game::DrawWalls()
{
    field_.DrawBox(0, 0, 20, 400, clGray, clGray);
    field_.DrawBox(680, 0, 700, 400, clGray, clGray);
    field_.DrawBox(0, 350, 700, 400, clGray, clGray);
    field_.DrawBox(0, 0, 700, 50, clGray, clGray);
}

void Game::PlaceMovers()
{
    std::copy(std::begin(WindowPlaces), std::end(WindowPlaces), state_.Movers.begin() + H1);
}

// Order is behaviour: crash sounds that cannot be opened end the start with
// the square and the movers placed, TH3 and TH4 still on and BStart shown.
void Game::BStartClick()
{
    SetPaused(false);
    state_.Running = true;
    TickerOf(TZeit).SetEnabled(true);
    state_.PlayerX = 100;
    state_.PlayerY = 200;
    field_.DrawBox(100, 200, 120, 220, clBlack, clGreen);
    TickerOf(TH1).SetEnabled(true);
    for (MoverIndex index : {H1, H2, H3, H4})
        EraseMover(index);
    StartMoverPlaces();
    sounds_.Prepare();
    TickerOf(TH3).SetEnabled(false);
    TickerOf(TH4).SetEnabled(false);
    screen_.HideStartButton();
    firstGameStarted_ = true;
    screen_.EnableRestartButton();
    screen_.SetLevelCaption(tr("Stufe 1"));
}

void Game::StartMoverPlaces()
{
    std::copy(std::begin(StartPlaces), std::end(StartPlaces), state_.Movers.begin() + H1);
    auto& m = state_.Movers;
    m[HV1].X = 600;
    m[HV1].Y = 150;
    m[HV2].X = 60;
    m[HV2].Y = 300;
}

// Order is behaviour: the level tickers are switched off only after the wait,
// so those still on from the last game tick during it.
void Game::BBNeuClick()
{
    SetPaused(false);
    state_.Elapsed = 0;
    screen_.ReleaseRestartButtonFocus();
    state_.Running = true;
    state_.ClockMin = 0;
    state_.ClockSec = 0;
    TickerOf(TH1).SetEnabled(true);
    TickerOf(TH2).SetEnabled(true);
    TickerOf(TRi).SetEnabled(true);
    screen_.SetClockCaption(QStringLiteral("00:00"));
    screen_.RefreshHighscoreList();
    for (int index = 0; index < MoverCount; ++index)
        EraseMover(static_cast<MoverIndex>(index));
    screen_.SetLevelColour(clBlack);
    screen_.SetLevelCaption(tr("Stufe 1"));
    ++restartWaits_;
    WaitMs(time_, 1000, [this] {
        --restartWaits_;
        for (const Level& level : LevelSchedule)
            TickerOf(level.ticker).SetEnabled(false);
        if (restartWaits_ == 0 && std::exchange(pause_, Pause::Off) == Pause::AfterTheWait && state_.Running)
            SetPaused(true);
    });
}

void Game::DrawPlacedMovers()
{
    for (MoverIndex index : {H1, H2, H3, H4})
        FillMoverBox(index, clGray);
}

void Game::EraseMover(MoverIndex index)
{
    FillMoverBox(index, clWhite);
}

// The mover's box where it stands, outline and fill in one colour.
void Game::FillMoverBox(MoverIndex index, Colour colour)
{
    const Mover& m = state_.Movers[index];
    const int s = MoverShapes[index].Size;
    field_.DrawBox(m.X, m.Y, m.X + s, m.Y + s, colour, colour);
}

void Game::TZeitTimer()
{
    if (!state_.Running) {
        TickerOf(TZeit).SetEnabled(false);
        return;
    }
    ++state_.Elapsed;
    if (state_.ClockSec == 59) {
        state_.ClockSec = 0;
        ++state_.ClockMin;
    } else {
        ++state_.ClockSec;
    }
    screen_.SetClockCaption(TwoDigits(state_.ClockMin) + QLatin1Char(':') + TwoDigits(state_.ClockSec));
    for (const Level& level : LevelSchedule) {
        if (state_.Elapsed != level.elapsed)
            continue;
        TickerOf(level.ticker).SetEnabled(true);
        if (level.colour)
            screen_.SetLevelColour(*level.colour);
        screen_.SetLevelCaption(tr(level.caption));
    }
}

// Order is behaviour: a crash sound that fails to play leaves the dialog shown
// with the score, but the focus not yet in the name field.
void Game::GameOver()
{
    field_.DrawBox(state_.PlayerX, state_.PlayerY, state_.PlayerX + PlayerSide, state_.PlayerY + PlayerSide,
                   clWhite, clRed);
    for (const std::unique_ptr<Ticker>& ticker : tickers_)
        ticker->SetEnabled(false);
    state_.Running = false;
    screen_.ShowScoreDialog();
    screen_.SetScoreCaption(QString::number(state_.Elapsed));
    sounds_.Play(state_.Elapsed);
    screen_.FocusNameField();
}

Ticker* Game::ArrowTicker(KeyCode key)
{
    switch (key) {
    case KeyLeft:
        return &TickerOf(TLi);
    case KeyRight:
        return &TickerOf(TRe);
    case KeyUp:
        return &TickerOf(TOb);
    case KeyDown:
        return &TickerOf(TUn);
    default:
        return nullptr;
    }
}

// Running decides first: a game that crashed in the restart's wait is over.
GamePhase Game::Phase() const
{
    if (!state_.Running)
        return firstGameStarted_ ? GamePhase::Over : GamePhase::BeforeFirstGame;
    if (pause_ == Pause::Held)
        return GamePhase::Paused;
    return restartWaits_ > 0 ? GamePhase::RestartWait : GamePhase::Running;
}

void Game::ArrowKeyDown(KeyCode key)
{
    const GamePhase phase = Phase();
    if (Ticker* ticker = ArrowTicker(key); ticker && (phase == GamePhase::Running || phase == GamePhase::RestartWait))
        ticker->SetEnabled(true);
}

void Game::ArrowKeyUp(KeyCode key)
{
    const GamePhase phase = Phase();
    if (Ticker* ticker = ArrowTicker(key); ticker && phase != GamePhase::BeforeFirstGame && phase != GamePhase::Over)
        ticker->SetEnabled(false);
}

void Game::TogglePause()
{
    if (const GamePhase phase = Phase(); phase == GamePhase::Running || phase == GamePhase::Paused)
        SetPaused(phase == GamePhase::Running);
}

// A game that is over has nothing to pause, in a restart's wait too.
void Game::PauseOnLeaving()
{
    if (const GamePhase phase = Phase(); phase == GamePhase::Running)
        SetPaused(true);
    else if (phase == GamePhase::RestartWait)
        pause_ = Pause::AfterTheWait;
}

// A pause asked for after the wait stays asked for when a nested restart
// ends a pause that is not there.
void Game::SetPaused(bool paused)
{
    if (paused == (pause_ == Pause::Held))
        return;
    pause_ = paused ? Pause::Held : Pause::Off;
    for (const std::unique_ptr<Ticker>& ticker : tickers_)
        paused ? ticker->Hold() : ticker->Resume();
    screen_.ShowPause(paused);
}

void Game::TLiTimer()
{
    PlayerStep(-Step, 0);
}

void Game::TObTimer()
{
    PlayerStep(0, -Step);
}

void Game::TReTimer()
{
    PlayerStep(Step, 0);
}

void Game::TUnTimer()
{
    PlayerStep(0, Step);
}

// The probe line lies directly beside the side the square moves towards; any
// gray on it ends the game, once per gray pixel. Order is behaviour: the clock
// is switched on after the step even when it crashed (the clock's next tick
// then switches it off again).
void Game::PlayerStep(int dx, int dy)
{
    const int x = state_.PlayerX;
    const int y = state_.PlayerY;
    const int probeX = dx < 0 ? x - 1 : x + PlayerSide;
    const int probeY = dy < 0 ? y - 1 : y + PlayerSide;
    for (int offset = 0; offset < PlayerSide; ++offset) {
        const Colour pixel = dx != 0 ? field_.PixelAt(probeX, y + offset) : field_.PixelAt(x + offset, probeY);
        if (pixel == clGray)
            GameOver();
    }
    if (state_.Running) {
        field_.DrawBox(x, y, x + PlayerSide, y + PlayerSide, clWhite, clWhite);
        state_.PlayerX += dx;
        state_.PlayerY += dy;
        field_.DrawBox(state_.PlayerX, state_.PlayerY, state_.PlayerX + PlayerSide, state_.PlayerY + PlayerSide,
                       clBlack, clGreen);
    }
    TickerOf(TZeit).SetEnabled(true);
}

void Game::MoverTimer(MoverIndex index)
{
    MoverStep(field_, state_.Movers[index], MoverShapes[index], [this] { GameOver(); });
}

void Game::THV1Timer()
{
    SteerHV1(state_.Movers[HV1], state_.PlayerX, state_.PlayerY);
    MoverTimer(HV1);
}

void Game::THV2Timer()
{
    SteerHV2(state_.Movers[HV2], state_.PlayerX, state_.PlayerY);
    MoverTimer(HV2);
}

void Game::TRiTimer()
{
    std::mt19937 generator(seeds_());
    std::uniform_int_distribution<std::int32_t> direction(DirDown, DirRight);
    for (MoverIndex index : {H1, H2, H3, H4, H5})
        state_.Movers[index].Dir = static_cast<DirCode>(direction(generator));
}

std::uint32_t Game::ClockSeed()
{
    return static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

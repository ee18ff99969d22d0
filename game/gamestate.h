// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

// Direction codes of a mover.
enum DirCode : std::int32_t { DirNone = 0, DirDown = 1, DirUp = 2, DirLeft = 3, DirRight = 4 };

// A mover is one of the gray boxes that wander the arena and end the game
// when they meet the square: H1 to H6 keep their direction until they meet
// gray, the chasers HV1 and HV2 steer towards the square. (The German names say
// Hindernis, obstacle; the code says mover throughout.) One mover: its
// top-left pixel and its direction code.
struct Mover {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    DirCode Dir = DirNone;
};

// Indices into GameState::Movers.
enum MoverIndex { H1, H2, H3, H4, H5, H6, HV1, HV2, MoverCount };

// The one record of game data for the whole run; all zero at start.
struct GameState {
    bool Running = false;
    std::int32_t Elapsed = 0;
    std::int32_t ClockMin = 0;
    std::int32_t ClockSec = 0;
    std::int32_t PlayerX = 0;
    std::int32_t PlayerY = 0;
    std::array<Mover, MoverCount> Movers{};
};

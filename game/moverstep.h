// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamestate.h"
#include "movershape.h"

#include <functional>

class Playfield;

// One step of a mover: bounce scan, crash scan, erase, move 5, draw.
// `gameOver` is called for every black pixel on the leading line.
void MoverStep(Playfield& field, Mover& mover, const MoverShape& shape, const std::function<void()>& gameOver);

// The chasers' steering: the last test that holds wins.
void SteerHV1(Mover& mover, std::int32_t playerX, std::int32_t playerY);
void SteerHV2(Mover& mover, std::int32_t playerX, std::int32_t playerY);

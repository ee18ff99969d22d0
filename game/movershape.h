// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamestate.h"

#include <array>

// Size of a mover and, per direction code, the last offset its bounce
// scan reads along the leading line (the crash scan always reads 0..Size).
struct MoverShape {
    int Size;
    std::array<int, 5> BounceEnd; // indexed by direction code, [0] unused
};

inline constexpr std::array<MoverShape, MoverCount> MoverShapes = {{
    {40, {0, 40, 40, 40, 40}}, // H1
    {40, {0, 40, 40, 40, 40}}, // H2
    {20, {0, 20, 20, 19, 19}}, // H3: sideways scans leave out the diagonal pixel
    {20, {0, 20, 20, 19, 20}}, // H4: only its left scan does
    {10, {0, 10, 10, 10, 10}}, // H5
    {10, {0, 10, 10, 10, 10}}, // H6
    {20, {0, 20, 20, 19, 19}}, // HV1
    {30, {0, 30, 30, 30, 30}}, // HV2
}};

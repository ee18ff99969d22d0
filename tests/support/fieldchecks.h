// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playfield.h"

// Checks on the arena raster shared by the game tests.

// True when every pixel of the square of `side` at (x, y) has `colour`.
inline bool BoxIs(const Playfield& field, int x, int y, int side, Colour colour)
{
    for (int row = y; row < y + side; ++row)
        for (int column = x; column < x + side; ++column)
            if (field.PixelAt(column, row) != colour)
                return false;
    return true;
}

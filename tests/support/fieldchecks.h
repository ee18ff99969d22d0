// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playfield.h"

// Checks on the arena raster, and a fixture on it, shared by the game tests.

// True when every pixel of the square of `side` at (x, y) has `colour`.
inline bool BoxIs(const Playfield& field, int x, int y, int side, Colour colour)
{
    for (int row = y; row < y + side; ++row)
        for (int column = x; column < x + side; ++column)
            if (field.PixelAt(column, row) != colour)
                return false;
    return true;
}

// A 5-pixel gray fence 10 pixels around the square's start place (100, 200):
// the bouncing movers turn back at it and the chasers wait at it, so the
// square lives as long as it stands still, and walking 15 pixels left
// crashes it.
inline void FenceTheStartPlace(Playfield& field)
{
    field.DrawBox(85, 185, 90, 235, clGray, clGray);
    field.DrawBox(130, 185, 135, 235, clGray, clGray);
    field.DrawBox(90, 185, 130, 190, clGray, clGray);
    field.DrawBox(90, 230, 130, 235, clGray, clGray);
}

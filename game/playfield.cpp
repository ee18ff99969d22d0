// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playfield.h"

#include <algorithm>

namespace {
// Boxes are painted into one row-by-row array of opaque pixels, after which the listener hears of
// the clipped area; PixelAt reads the same array without the opaque bits, so results compare equal
// to plain colours.
constexpr std::uint32_t OpaqueBits = 0xFF000000;
}

Playfield::Playfield() : pixels_(Width * Height, OpaqueBits | clWhite) {}

void Playfield::DrawBox(int x1, int y1, int x2, int y2, Colour pen, Colour fill)
{
    FillRect(x1, y1, x2, y2, pen);
    // Covers all but the outermost pixels, which keep the pen colour as the outline.
    FillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, fill);

    const int left = std::max(x1, 0);
    const int top = std::max(y1, 0);
    const int right = std::min(x2, Width);
    const int bottom = std::min(y2, Height);
    if (changed_ && left < right && top < bottom)
        changed_({left, top, right - left, bottom - top});
}

Colour Playfield::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return NoColour;
    return pixels_[y * Width + x] & ~OpaqueBits;
}

void Playfield::SetChangeListener(std::function<void(const PixelRect&)> listener) const
{
    changed_ = std::move(listener);
}

void Playfield::FillRect(int x1, int y1, int x2, int y2, Colour colour)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, Width);
    y2 = std::min(y2, Height);
    for (int y = y1; y < y2; ++y) {
        auto row = pixels_.begin() + y * Width;
        // For a box wholly left of the raster, say x2 = -5, x1 is clipped to 0 and the max makes
        // the range empty instead of reversed.
        std::fill(row + x1, row + std::max(x1, x2), OpaqueBits | colour);
    }
}

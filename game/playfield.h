// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "colour.h"

#include <functional>
#include <vector>

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The arena raster: the picture the player sees and, at the same time, the
// only thing the movers know about each other. Colours are stored exactly.
class Playfield {
public:
    static constexpr int Width = 700;
    static constexpr int Height = 400;

    Playfield();

    // Box over columns x1..x2-1 and rows y1..y2-1 with a one-pixel outline.
    void DrawBox(int x1, int y1, int x2, int y2, Colour pen, Colour fill);
    Colour PixelAt(int x, int y) const;

    // Rows of 0xFFRRGGBB words, Width per row, ready to be shown as an image.
    const std::uint32_t* Bits() const { return pixels_.data(); }

    // Told about every area a DrawBox changed; the view repaints it later.
    // Watching the raster does not change it, so a read-only view may listen.
    void SetChangeListener(std::function<void(const PixelRect&)> listener) const;

private:
    void FillRect(int x1, int y1, int x2, int y2, Colour colour);

    std::vector<std::uint32_t> pixels_;
    mutable std::function<void(const PixelRect&)> changed_;
};

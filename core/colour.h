// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A colour as 0x00RRGGBB. The game compares colours for exact equality, so
// these are plain values rather than anything with a palette behind it.
using Colour = std::uint32_t;

inline constexpr Colour clBlack = 0x000000;
inline constexpr Colour clGreen = 0x008000;
inline constexpr Colour clGray = 0x808080;
inline constexpr Colour clRed = 0xFF0000;
inline constexpr Colour clYellow = 0xFFFF00;
inline constexpr Colour clBlue = 0x0000FF;
inline constexpr Colour clWhite = 0xFFFFFF;

// The desktop's text colour, which the labels have from their making: not a
// fixed value, and no step sets it again, so nothing paints with this one; it
// names the colour a label has before any step sets one.
inline constexpr Colour clWindowText = 0x01000000;

// What a pixel read outside the arena returns: equal to no colour above.
inline constexpr Colour NoColour = 0xFFFFFFFF;

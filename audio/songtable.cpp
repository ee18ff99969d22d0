// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "songtable.h"

#include <array>

namespace {

// Maps a song index from 1 to 4 to the row a change forward or back leads to. Both directions
// share one bounds-checked lookup, and the row returned carries the index to pass in for the
// following change.
constexpr const char* Chickens = "Quillomere - Chickens";
constexpr const char* Pixels = "Quillomere - Adventures in Pixels";
constexpr const char* Tobrek = "Tobrek and Marzo Theme";
constexpr const char* Party = "Who Likes to Party";

// Row 0 answers index 1, so index 4 reads the last row and wraps round to index 1.
constexpr std::array<SongRow, 4> NextTable = {{
    {2, Pixels},
    {3, Tobrek},
    {4, Chickens},
    {1, Party},
}};

constexpr std::array<SongRow, 4> PreviousTable = {{
    {4, Tobrek},
    {1, Chickens},
    {2, Pixels},
    {3, Party},
}};

std::optional<SongRow> Lookup(const std::array<SongRow, 4>& table, std::int32_t index)
{
    // Checked before the subtraction: index 0 would otherwise become a huge unsigned subscript.
    if (index < 1 || index > 4)
        return std::nullopt;
    return table[static_cast<std::size_t>(index - 1)];
}

} // namespace

SongRow FirstSong()
{
    return {1, Chickens};
}

std::optional<SongRow> NextSong(std::int32_t index)
{
    return Lookup(NextTable, index);
}

std::optional<SongRow> PreviousSong(std::int32_t index)
{
    return Lookup(PreviousTable, index);
}

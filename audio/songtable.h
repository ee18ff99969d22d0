// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

// One row of a song table: the song a change leads to.
struct SongRow {
    std::int32_t index;
    const char* path;  // without ".mp3", relative to the working folder
    const char* title; // shown in LSong
};

// The song the music is prepared with, before any change.
SongRow FirstSong();

// The rows for ">" and "<". They are not each other's inverse: the index
// and the song it names differ between the two tables, and the jukebox
// follows them as they stand.
std::optional<SongRow> NextSong(std::int32_t index);
std::optional<SongRow> PreviousSong(std::int32_t index);

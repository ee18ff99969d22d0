// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

// One row of a song table: the song a change leads to.
struct SongRow {
    std::int32_t index;
    const char* title; // shown in LSong, and the name of the song's file
};

// Where a song's file is, relative to the working folder: the folder
// below, then the title and ".mp3".
constexpr const char* SongFolder = "Musik/";

// The song the music is prepared with, before any change.
SongRow FirstSong();

// The rows for ">" and "<". They are not each other's inverse: the index
// and the song it names differ between the two tables, and the jukebox
// follows them as they stand.
std::optional<SongRow> NextSong(std::int32_t index);
std::optional<SongRow> PreviousSong(std::int32_t index);

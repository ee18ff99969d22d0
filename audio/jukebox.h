// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jukeboxscreen.h"
#include "songtable.h"

#include <optional>

class MediaPlayer;
class TimeSource;
struct GameState;

// The background music: four songs stepped through with ">" and "<", a
// pause toggle, and a loop kept in the music player's notify flag.
class Jukebox {
public:
    Jukebox(MediaPlayer& music, GameState& state, TimeSource& time, JukeboxScreen& screen);

    void PrepareMusic();
    void BVorClick();
    void BZurueckClick();
    void BPauseClick();
    void LLoopClick();
    void MPMusikNotify();

    bool LoopOn() const;

private:
    void ChangeSong(std::optional<SongRow> (*table)(std::int32_t), JukeboxScreen::Button clicked);

    MediaPlayer& music_;
    GameState& state_;
    TimeSource& time_;
    JukeboxScreen& screen_;
    int changesWaiting_ = 0; // song changes inside their wait, nested ones included
};

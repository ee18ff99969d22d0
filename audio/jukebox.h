// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jukeboxscreen.h"
#include "songtable.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class MediaPlayer;
class TimeSource;

// The background music: four songs stepped through with ">" and "<", a
// pause toggle, and a loop kept in the music player's notify flag.
class Jukebox {
    Q_DECLARE_TR_FUNCTIONS(Jukebox)

public:
    // The song the player is on: its number in the song tables, and its file
    // without ".mp3", relative to the working folder.
    struct Choice {
        std::int32_t SongIndex = 0;
        QString SongPath;
    };

    Jukebox(MediaPlayer& music, TimeSource& time, JukeboxScreen& screen);

    void PrepareMusic();
    void BVorClick();
    void BZurueckClick();
    void BPauseClick();
    void LLoopClick();
    void MPMusikNotify();

    bool LoopOn() const;
    const Choice& Song() const { return song_; }

private:
    void ChangeSong(std::optional<SongRow> (*table)(std::int32_t), JukeboxScreen::Button clicked);
    void TakeSong(const SongRow& row);

    MediaPlayer& music_;
    TimeSource& time_;
    JukeboxScreen& screen_;
    Choice song_;
    int changesWaiting_ = 0; // song changes inside their wait, nested ones included
};

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "crashsounds.h"

#include <array>
#include <memory>

class MediaPlayer;

// MPSound1 to MPSound3: "Fail.mp3" for short games, "Fail2.mp3" for middling
// ones, "GG.mp3" for long ones. Each plays over the music on a player of its own.
class CrashSoundPlayers : public CrashSounds {
public:
    CrashSoundPlayers(MediaPlayer& sound1, MediaPlayer& sound2, MediaPlayer& sound3);

    void Prepare() override;
    void Play(std::int32_t elapsed) override;

private:
    std::array<MediaPlayer*, 3> players_;
};

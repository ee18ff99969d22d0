// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the player sets beyond the game, by key or pad: fullscreen and the
// loudness of the music and of the crash sounds. None of it changes the
// game or what plays when.
class PlayerControls {
public:
    enum class Sound { Music, CrashSounds };

    virtual void ToggleFullScreen() = 0;
    // One step louder (positive) or quieter (negative).
    virtual void StepVolume(Sound sound, int steps) = 0;
    // Mutes the music and the crash sounds together, or gives both back.
    virtual void ToggleMute() = 0;

protected:
    ~PlayerControls() = default;
};

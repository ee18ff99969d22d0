// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mediaplayer.h"

#include <functional>
#include <memory>

// The sound output with the players that play through it. The game loads it
// from a module after its first frame: the sound libraries it needs are many,
// and loading them would hold the window up.
class SoundSystem {
public:
    virtual ~SoundSystem() = default; // every player made here must be gone
    // The music player: streams its file, for long songs. One at a time.
    virtual std::unique_ptr<MediaPlayer> CreateMusicPlayer() = 0;
    // A sound player: plays its file on a channel of its own, over the rest.
    virtual std::unique_ptr<MediaPlayer> CreateSoundPlayer() = 0;
};

// What the module takes from the program that loads it, handed over when
// the module is created: what there must be one of in the process. Failures
// of the module's players go, like every other, to the program's
// RunReportingFailures and its reporter (the error box). A Windows DLL
// cannot take symbols from the program that loads it; the module takes
// none on any platform.
struct SoundModuleHost {
    void (*runReportingFailures)(const std::function<void()>& handler);
};

// The module's one entry point, found by this name.
#define BK_SOUND_SYSTEM_ENTRY "CreateSoundSystem"
using SoundSystemEntry = SoundSystem* (*)(const SoundModuleHost& host);

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audioworkarounds.h"

#include <SDL.h>

#include <atomic>

namespace {
// When the audio thread last mixed a buffer.
std::atomic<std::chrono::steady_clock::rep> lastMixed{0};

// At one buffer every 23 ms, this is more than ten buffers missed in a row.
constexpr auto StuckAfter = std::chrono::milliseconds(250);

// A plain tick count, so that it fits the atomic; the steady clock does not jump when the system
// time is set.
std::chrono::steady_clock::rep Now()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}
} // namespace

void NameTheStream()
{
    SDL_SetHint(SDL_HINT_APP_NAME, "Brambleknot");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Brambleknot");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Brambleknot");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
    NameTheStreamForTheSoundServer();
}

void LeaveSignalsToTheProgram()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

void NoteMixed()
{
    lastMixed = Now();
}

bool AudioThreadStuck()
{
    // The difference is in clock ticks, and the duration gives it back its unit for the
    // comparison.
    return std::chrono::steady_clock::duration(Now() - lastMixed.load()) > StuckAfter;
}

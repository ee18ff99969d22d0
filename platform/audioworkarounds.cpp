// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audioworkarounds.h"

#include <SDL.h>

#include <atomic>

namespace {
// When the audio thread last mixed a buffer.
std::atomic<std::chrono::steady_clock::rep> lastMixed{0};
// Whether it has mixed since the output opened.
std::atomic<bool> mixing{false};

constexpr auto StuckAfter = std::chrono::milliseconds(250);
// SDL numbers its open outputs from 1 and keeps 16 at most.
constexpr SDL_AudioDeviceID LastOutput = 16;

std::chrono::steady_clock::rep Now()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

// SDL_mixer keeps the number of the output it opened to itself; it is the
// only output the program opens, so SDL holds it enabled unless it is lost.
bool OutputDisconnected()
{
    for (SDL_AudioDeviceID output = 1; output <= LastOutput; ++output)
        if (SDL_GetAudioDeviceStatus(output) != SDL_AUDIO_STOPPED)
            return false;
    return true;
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

void NoteOpened()
{
    mixing = false;
    lastMixed = Now();
}

void NoteMixed()
{
    lastMixed = Now();
    mixing = true;
}

bool AudioThreadStuck()
{
    // The difference is in clock ticks, and the duration gives it back its unit for the
    // comparison.
    return std::chrono::steady_clock::duration(Now() - lastMixed.load()) > StuckAfter;
}

bool OutputLost()
{
    return (mixing && AudioThreadStuck()) || OutputDisconnected();
}

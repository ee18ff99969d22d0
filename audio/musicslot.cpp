// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "musicslot.h"

#include "audiodevice.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace {
// Enough to soften the step from silence into the middle of a song.
constexpr int ResumeFadeMs = 10;
} // namespace

MusicSlot::MusicSlot(AudioDevice& device) : device_(device)
{
    device.AttachMusic([this] { Ended(); }, [this] { Suspend(); });
}

MusicSlot::~MusicSlot()
{
    Unload();
    device_.Detach(AudioDevice::MusicStream);
}

bool MusicSlot::Load(SDL_RWops* source)
{
    Unload();
    device_.PrepareDecoders();
    music_ = Mix_LoadMUS_RW(source, 1);
    return music_ != nullptr;
}

void MusicSlot::Unload()
{
    if (!music_)
        return;
    suspendedAt_.reset();
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool MusicSlot::Start()
{
    if (!music_)
        return false;
    device_.Wake();
    suspendedAt_.reset();
    return Mix_PlayMusic(music_, 0) == 0;
}

void MusicSlot::Hold()
{
    if (suspendedAt_)
        return;
    Mix_PauseMusic();
    device_.Quieted();
}

void MusicSlot::Release()
{
    if (!suspendedAt_) {
        Mix_ResumeMusic();
        return;
    }
    device_.Wake();
    Mix_FadeInMusicPos(music_, 0, ResumeFadeMs, *suspendedAt_);
    suspendedAt_.reset();
}

bool MusicSlot::Running() const
{
    return music_ && (suspendedAt_ || Mix_PlayingMusic() != 0);
}

// The halt reports an end, which Running() declares stale.
void MusicSlot::Suspend()
{
    if (!music_ || !Mix_PausedMusic())
        return;
    suspendedAt_ = std::max(0.0, Mix_GetMusicPosition(music_));
    Mix_HaltMusic();
}

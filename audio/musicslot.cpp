// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "musicslot.h"

#include "audiodevice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <utility>

namespace {
// Enough to soften the step from silence into the middle of a song.
constexpr int ResumeFadeMs = 10;
} // namespace

MusicSlot::MusicSlot(AudioDevice& device) : device_(device)
{
    device.AttachMusic([this] { Ended(); }, [this] { Suspend(); }, [this] { TakeUp(); });
}

MusicSlot::~MusicSlot()
{
    Unload();
    device_.Detach(AudioDevice::MusicStream);
}

// While the output's opening is out the file waits, unread, for the play.
bool MusicSlot::Load(SDL_RWops* source)
{
    Unload();
    device_.PrepareDecoders();
    if (device_.Opening()) {
        waiting_ = source;
        return true;
    }
    music_ = Mix_LoadMUS_RW(source, 1);
    return music_ != nullptr;
}

void MusicSlot::Unload()
{
    if (waiting_)
        SDL_RWclose(std::exchange(waiting_, nullptr));
    if (!music_)
        return;
    suspendedAt_.reset();
    takeUp_ = false;
    device_.Dispose([music = std::exchange(music_, nullptr)] {
        Mix_HaltMusic();
        Mix_FreeMusic(music);
    });
}

bool MusicSlot::Start()
{
    if (!music_ && !waiting_)
        return false;
    device_.Wake();
    if (!device_.Awake())
        return false;
    if (waiting_)
        music_ = Mix_LoadMUS_RW(std::exchange(waiting_, nullptr), 1);
    suspendedAt_.reset();
    GiveVolume();
    takeUp_ = false;
    return music_ && Mix_PlayMusic(music_, 0) == 0;
}

// Nothing sounds while the output's opening is out.
void MusicSlot::Hold()
{
    takeUp_ = false;
    if (suspendedAt_ || device_.Opening())
        return;
    Mix_PauseMusic();
    device_.Quieted();
}

void MusicSlot::Release()
{
    if (device_.Opening())
        return;
    if (!suspendedAt_) {
        GiveVolume();
        Mix_ResumeMusic();
        return;
    }
    device_.Wake();
    if (!device_.Awake())
        return;
    GiveVolume();
    Mix_FadeInMusicPos(music_, 0, ResumeFadeMs, *suspendedAt_);
    suspendedAt_.reset();
}

bool MusicSlot::Running() const
{
    return music_ && (suspendedAt_ || (!device_.Opening() && Mix_PlayingMusic() != 0));
}

// Only an open output has a mixer to tell; a closed one hears it at the next
// start.
void MusicSlot::SetVolume(int percent)
{
    volume_ = percent;
    if (device_.Awake())
        GiveVolume();
}

void MusicSlot::GiveVolume() const
{
    Mix_VolumeMusic(AudioDevice::MixerVolume(volume_));
}

// The halt reports an end, which Running() declares stale. A song that
// still played (its output was lost) goes on once the output is open again.
void MusicSlot::Suspend()
{
    if (!music_ || suspendedAt_ || !Mix_PlayingMusic())
        return;
    takeUp_ = !Mix_PausedMusic();
    suspendedAt_ = std::max(0.0, Mix_GetMusicPosition(music_));
    Mix_HaltMusic();
}

void MusicSlot::TakeUp()
{
    if (std::exchange(takeUp_, false))
        Release();
}

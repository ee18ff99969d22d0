// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "musicslot.h"

#include "audiodevice.h"

#include <SDL_mixer.h>

MusicSlot::MusicSlot(AudioDevice& device) : device_(device)
{
    device.AttachMusic([this] {
        if (ended_)
            ended_();
    });
}

MusicSlot::~MusicSlot()
{
    Unload();
    device_.Detach(AudioDevice::MusicStream);
}

bool MusicSlot::Load(SDL_RWops* source)
{
    Unload();
    music_ = Mix_LoadMUS_RW(source, 1);
    return music_ != nullptr;
}

void MusicSlot::Unload()
{
    if (!music_)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool MusicSlot::Start()
{
    return music_ && Mix_PlayMusic(music_, 0) == 0;
}

void MusicSlot::Hold()
{
    Mix_PauseMusic();
}

void MusicSlot::Release()
{
    Mix_ResumeMusic();
}

bool MusicSlot::Running() const
{
    return music_ && Mix_PlayingMusic() != 0;
}

void MusicSlot::SetOnEnded(std::function<void()> ended)
{
    ended_ = std::move(ended);
}

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "channelslot.h"

#include "audiodevice.h"

#include <SDL_mixer.h>

ChannelSlot::ChannelSlot(AudioDevice& device)
    : device_(device), channel_(device.AttachChannel([this] { Ended(); }))
{
}

ChannelSlot::~ChannelSlot()
{
    Unload();
    device_.Detach(channel_);
}

bool ChannelSlot::Load(SDL_RWops* source)
{
    Unload();
    device_.Wake();
    chunk_ = Mix_LoadWAV_RW(source, 1);
    return chunk_ != nullptr;
}

void ChannelSlot::Unload()
{
    if (!chunk_)
        return;
    if (device_.Awake())
        Mix_HaltChannel(channel_);
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

bool ChannelSlot::Start()
{
    if (!chunk_)
        return false;
    device_.Wake();
    return Mix_PlayChannel(channel_, chunk_, 0) == channel_;
}

// A held sound keeps the output open: the mixer's channels, and with them
// the sound's position, exist only while it is.
void ChannelSlot::Hold()
{
    if (!device_.Awake())
        return;
    Mix_Pause(channel_);
    device_.Quieted();
}

void ChannelSlot::Release()
{
    if (device_.Awake())
        Mix_Resume(channel_);
}

bool ChannelSlot::Running() const
{
    return device_.Awake() && Mix_Playing(channel_) != 0;
}

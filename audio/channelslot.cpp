// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "channelslot.h"

#include "audiodevice.h"

#include <SDL_mixer.h>

#include <utility>

ChannelSlot::ChannelSlot(AudioDevice& device)
    : device_(device), channel_(device.AttachChannel([this] { Ended(); }))
{
}

ChannelSlot::~ChannelSlot()
{
    Unload();
    device_.Detach(channel_);
}

// Decoding needs the open output. While its opening is out the file waits,
// unread, for the play.
bool ChannelSlot::Load(SDL_RWops* source)
{
    Unload();
    device_.Wake();
    if (device_.Opening()) {
        waiting_ = source;
        return true;
    }
    chunk_ = Mix_LoadWAV_RW(source, 1);
    return chunk_ != nullptr;
}

// The length is known from the headers of most files; where it is not, the
// file's size bounds it (two minutes of the richest MP3 take under 5 MB).
bool ChannelSlot::Takes(const SoundProbe& probe) const
{
    constexpr double LongestSeconds = 120;
    constexpr long long LargestBytes = 16 * 1024 * 1024;
    return probe.bytes <= LargestBytes && probe.seconds.value_or(0) <= LongestSeconds;
}

void ChannelSlot::Unload()
{
    if (waiting_)
        SDL_RWclose(std::exchange(waiting_, nullptr));
    if (!chunk_)
        return;
    if (device_.Awake())
        Mix_HaltChannel(channel_);
    device_.Dispose([chunk = std::exchange(chunk_, nullptr)] { Mix_FreeChunk(chunk); });
}

bool ChannelSlot::Start()
{
    if (!chunk_ && !waiting_)
        return false;
    device_.Wake();
    if (!device_.Awake())
        return false;
    if (waiting_)
        chunk_ = Mix_LoadWAV_RW(std::exchange(waiting_, nullptr), 1);
    GiveVolume();
    return chunk_ && Mix_PlayChannel(channel_, chunk_, 0) == channel_;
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
    if (!device_.Awake())
        return;
    GiveVolume();
    Mix_Resume(channel_);
}

bool ChannelSlot::Running() const
{
    return device_.Awake() && Mix_Playing(channel_) != 0;
}

// Only an open output has channels to tell; a closed one hears it at the
// next start.
void ChannelSlot::SetVolume(int percent)
{
    volume_ = percent;
    if (device_.Awake())
        GiveVolume();
}

void ChannelSlot::GiveVolume() const
{
    Mix_Volume(channel_, AudioDevice::MixerVolume(volume_));
}

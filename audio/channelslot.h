// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mixerslot.h"

class AudioDevice;
struct Mix_Chunk;

// A sound decoded whole into memory and played on a mixer channel of its
// own, so that any number of them sound together. Meant for short sounds:
// three minutes take about 32 MB, so it takes none longer than two minutes.
// While the output's opening is out (AudioDevice::Opening) the sound is
// decoded at its first play instead, and cannot start until it is back.
class ChannelSlot : public MixerSlot {
public:
    explicit ChannelSlot(AudioDevice& device);
    ~ChannelSlot() override;

    bool Load(SDL_RWops* source) override;
    bool Takes(const SoundProbe& probe) const override;
    void Unload() override;
    bool Start() override;
    void Hold() override;
    void Release() override;
    bool Running() const override;
    void SetVolume(int percent) override;

private:
    void GiveVolume() const;

    AudioDevice& device_;
    int channel_;
    Mix_Chunk* chunk_ = nullptr;
    SDL_RWops* waiting_ = nullptr; // decoded at the play: the output's opening was out
    int volume_ = 100;
};

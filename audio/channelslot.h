// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mixerslot.h"

class AudioDevice;
struct Mix_Chunk;

// A sound decoded whole into memory and played on a mixer channel of its
// own, so that any number of them sound together. Meant for short sounds:
// three minutes take about 32 MB.
class ChannelSlot : public MixerSlot {
public:
    explicit ChannelSlot(AudioDevice& device);
    ~ChannelSlot() override;

    bool Load(SDL_RWops* source) override;
    void Unload() override;
    bool Start() override;
    void Hold() override;
    void Release() override;
    bool Running() const override;

private:
    AudioDevice& device_;
    int channel_;
    Mix_Chunk* chunk_ = nullptr;
};

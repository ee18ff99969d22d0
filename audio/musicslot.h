// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mixerslot.h"

#include <optional>

class AudioDevice;
typedef struct _Mix_Music Mix_Music;

// A sound streamed from its open file through the mixer's music stream,
// decoded a little at a time, so a long song costs next to no memory. The
// mixer has one music stream, so there can be one MusicSlot at a time.
//
// While it is held the output may close; the song then gives its place in
// the mixer up and takes it again, at the same position, when released. A
// song that plays while its output is lost goes on the same way once the
// output is open again.
// While the output's opening is out (AudioDevice::Opening) the song is not
// touched, and it cannot start: its play fails.
class MusicSlot : public MixerSlot {
public:
    explicit MusicSlot(AudioDevice& device);
    ~MusicSlot() override;

    bool Load(SDL_RWops* source) override;
    void Unload() override;
    bool Start() override;
    void Hold() override;
    void Release() override;
    bool Running() const override;
    void SetVolume(int percent) override;

private:
    void Suspend();
    void GiveVolume() const;
    void TakeUp();

    AudioDevice& device_;
    Mix_Music* music_ = nullptr;
    SDL_RWops* waiting_ = nullptr; // loaded at the play: the output's opening was out
    std::optional<double> suspendedAt_; // seconds into the song
    int volume_ = 100;
    bool takeUp_ = false; // suspended while it played: it plays on at the next opening
};

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "soundprobe.h"

#include <SDL_rwops.h>

#include <functional>
#include <utility>

// One player's place in the SDL mixer: a mixer channel for a decoded sound,
// or the mixer's single music stream. It knows nothing of the player's
// rules; it loads, starts, holds and releases one sound.
//
// Holding keeps the mixer's position, so a stop is a hold and the next play
// a release. Only a sound that ran to its end (or was never started) is
// started again from the beginning.
//
// A slot is neither copied nor moved: it owns its sound in the mixer, which a
// copy would free twice, and the mixer's callbacks find it by its address.
class MixerSlot {
public:
    MixerSlot() = default;
    MixerSlot(const MixerSlot&) = delete;
    MixerSlot& operator=(const MixerSlot&) = delete;
    MixerSlot(MixerSlot&&) = delete;
    MixerSlot& operator=(MixerSlot&&) = delete;
    virtual ~MixerSlot() = default;

    // Decodes or prepares the sound from `source` (taking it over, also on
    // failure) in place of the one before. False when it is no sound.
    virtual bool Load(SDL_RWops* source) = 0;
    // Whether a sound of that kind and length is one for this slot; checked
    // before Load, so that a refused one costs nothing.
    virtual bool Takes(const SoundProbe&) const { return true; }
    // Halts and frees the loaded sound.
    virtual void Unload() = 0;

    // Starts the loaded sound from its beginning; false if the mixer refuses.
    virtual bool Start() = 0;
    virtual void Hold() = 0;
    virtual void Release() = 0;

    // True from Start until the sound has ended or been unloaded, also while
    // it is held.
    virtual bool Running() const = 0;

    // The loudness, 0 to 100, for the sound that plays and every later one;
    // the mixer forgets it whenever the output closes, so every start and
    // release gives it again.
    virtual void SetVolume(int percent) = 0;

    // `ended` runs on the UI thread, from the event loop, after the mixer
    // has reported that the sound ended or was halted. The report can be
    // late: check Running() before believing it.
    void SetOnEnded(std::function<void()> ended) { ended_ = std::move(ended); }

protected:
    // Hands the mixer's report on; the slot listens to the device with it.
    void Ended() const
    {
        if (ended_)
            ended_();
    }

private:
    std::function<void()> ended_;
};

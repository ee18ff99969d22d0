// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL_rwops.h>

#include <optional>

// A quick look at the start of a sound file, before a decoder is given the
// whole of it: the decoders search a file of zeros to its end for a frame,
// and decode a long sound whole before they say how long it is.
struct SoundProbe {
    // A known container, or MPEG audio frames one after the other, near the
    // start (after an ID3 tag).
    bool holdsAudio = false;
    // The length as the headers tell it, where they do.
    std::optional<double> seconds;
    long long bytes = 0;
};

// Reads at most a small window of `source` and leaves it at its start.
SoundProbe ProbeSound(SDL_RWops* source);

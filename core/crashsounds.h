// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The three crash sounds as the game flow uses them: opened by the first
// start, one of them played by every crash.
class CrashSounds {
public:
    virtual ~CrashSounds() = default;
    virtual void Prepare() = 0;
    virtual void Play(std::int32_t elapsed) = 0;
};

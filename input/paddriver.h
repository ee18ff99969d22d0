// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "padinput.h"

#include <memory>
#include <string>
#include <vector>

// The pads as the pad module sees them, through SDL's game-controller API.
// Made, asked and destroyed on the pad thread only.
class PadDriver {
public:
    virtual ~PadDriver() = default;

    // What happened on the pads since the last call: attachments are taken
    // here, and a removed pad's last event is its removal.
    virtual std::vector<PadEvent> Poll() = 0;
    virtual bool AnyPadAttached() const = 0;
};

// The module's entry, which sets SDL's controller support up: that can take
// seconds on some machines. Null with `error` set when SDL cannot.
using PadDriverEntry = PadDriver* (*)(std::string& error);
#define BK_PAD_DRIVER_ENTRY "bk_create_pad_driver"

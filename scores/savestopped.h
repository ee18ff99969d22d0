// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stop_token>

// What a long sort or write of the score file throws when it is asked to
// stop because the program ends: the work is dropped, and the file stays as
// it was. No Failure: nobody is left to be told.
struct SaveStopped {};

inline void ThrowIfStopRequested(const std::stop_token& stop)
{
    if (stop.stop_requested())
        throw SaveStopped{};
}

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timesource.h"

#include <cstdint>

// Busy wait of `ms` milliseconds on the tick counter, handling every event
// that comes in meanwhile (at least one drain, even for 0). The difference is
// taken modulo 2^32, so a wrap of the counter during the wait does no harm.
void WaitMs(TimeSource& time, std::int32_t ms);

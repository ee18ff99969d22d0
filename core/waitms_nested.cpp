// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "waitms.h"

// The difference is taken modulo 2^32, so a wrap of the counter during the
// wait does no harm.
void WaitMs(TimeSource& time, std::int32_t ms, std::function<void()> then)
{
    const std::uint32_t start = time.TickCount();
    std::uint32_t now = 0;
    do {
        now = time.TickCount();
        time.ProcessMessages();
    } while (static_cast<std::int32_t>(now - start) < ms);
    if (then)
        then();
}

void EndWaits() {}

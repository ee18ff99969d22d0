// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontwarmup.h"

// Qt's Windows platform asks the system's font list, which needs no warming.
std::thread WarmUpFontConfiguration()
{
    return {};
}

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audioworkarounds.h"

#include <windows.h>

// Windows has no ALSA.
void QuietenAlsa() {}

// Windows' volume mixer lists the game by its program's name and icon; SDL's
// hints are all there is to give.
void NameTheStreamForTheSoundServer() {}

// Without the DLLs' detach, which tears the driver down, and nothing else of
// the program's end is left to do.
void EndWithTheSoundLeftBehind()
{
    TerminateProcess(GetCurrentProcess(), 0);
}

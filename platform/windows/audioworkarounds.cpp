// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audioworkarounds.h"

// Windows has no ALSA.
void QuietenAlsa() {}

// Windows' volume mixer lists the game by its program's name and icon; SDL's
// hints are all there is to give.
void NameTheStreamForTheSoundServer() {}

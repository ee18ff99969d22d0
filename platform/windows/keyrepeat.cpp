// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyrepeat.h"

// Windows repeats a held key as presses alone, each marked as a repeat (Qt
// reads the flag from the message); the release comes once, when the key is
// let go.
void ReportOnlyRealKeyReleases() {}

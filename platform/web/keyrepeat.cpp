// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyrepeat.h"

// The browser sends a held key's repeats as key presses alone and its
// release once, when it is let go.
void ReportOnlyRealKeyReleases() {}

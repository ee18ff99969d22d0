// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyrepeat.h"

#include "x11library.h"

// An X server repeats a held key as pairs of a release and a press with the
// same time stamp. Qt marks a pair as a repeat only if the press is already
// in its queue when it handles the release; the press often comes a fraction
// of a millisecond later, and then the pair passes as a real release and a
// new press, which would switch a move ticker off and on again and restart
// its countdown. With the keyboard extension's detectable auto-repeat the
// server sends no release for a repeat at all, only the repeated presses.
void ReportOnlyRealKeyReleases()
{
    Display* display = X11Display();
    if (!display)
        return;
    using SetDetectableAutoRepeat = int (*)(Display* display, int detectable, int* supported);
    if (const auto set = X11Function<SetDetectableAutoRepeat>("XkbSetDetectableAutoRepeat"))
        set(display, 1, nullptr);
}

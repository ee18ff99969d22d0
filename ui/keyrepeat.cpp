// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyrepeat.h"

#include <QGuiApplication>
#include <QLibrary>

// An X server repeats a held key as pairs of a release and a press with the
// same time stamp. Qt marks a pair as a repeat only if the press is already
// in its queue when it handles the release; the press often comes a fraction
// of a millisecond later, and then the pair passes as a real release and a
// new press, which would switch a move ticker off and on again and restart
// its countdown. With the keyboard extension's detectable auto-repeat the
// server sends no release for a repeat at all, only the repeated presses.
// The call is looked up in the X library that Qt's X11 platform has loaded
// already, so the game itself links no X library.
void ReportOnlyRealKeyReleases()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return;
    using SetDetectableAutoRepeat = int (*)(Display* display, int detectable, int* supported);
    const auto set = reinterpret_cast<SetDetectableAutoRepeat>(
        QLibrary::resolve(QStringLiteral("X11"), 6, "XkbSetDetectableAutoRepeat"));
    if (set)
        set(x11->display(), 1, nullptr);
}

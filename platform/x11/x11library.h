// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGuiApplication>
#include <QLibrary>

// The few calls of the X library the game needs are looked up in the one
// that Qt's X11 platform has loaded already, so the game itself links no X
// library and runs unchanged on Wayland.

// The display Qt talks to, or null when the game does not run on X11.
inline Display* X11Display()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// The named function of the X library, or null where there is none.
template <typename Function>
Function X11Function(const char* name)
{
    return reinterpret_cast<Function>(QLibrary::resolve(QStringLiteral("X11"), 6, name));
}

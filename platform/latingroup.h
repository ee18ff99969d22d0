// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The Latin letter (upper case, 'A' to 'Z') that a key types in another group
// of the keyboard layout, say the "us" of a "ru,us" layout, as desktop
// shortcuts find it; 0 where no group of the layout has a Latin letter on
// that key, or where the window system does not tell (only X11 does).
int LatinGroupLetter(quint32 nativeKeyCode);

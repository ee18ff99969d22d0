// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keycodes.h"

class QKeyEvent;

// The key's KeyCode: the arrows, Space, letters and digits; KeyNone for the
// rest. A letter of a non-Latin layout counts as the letter its key types in
// the layout's Latin group, or with none, in the US layout.
KeyCode VirtualKeyCode(const QKeyEvent& event);

// Dialog keys (Enter, Esc) act only while no Shift, Ctrl or Alt is held.
bool WithoutShiftCtrlAlt(const QKeyEvent& event);

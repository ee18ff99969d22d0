// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "virtualkey.h"

#include "keycodes.h"
#include "latingroup.h"

#include <QKeyEvent>

namespace {

// Maps a Qt key event to a KeyCode: arrows and Space one by one, Latin letters and digits by their
// value, and a letter of another script by the physical key it sits on.
bool IsLetterOfAnotherScript(int key)
{
    // Qt's special keys start at 0x01000000, so Escape stops here, while Cyrillic 0x0424 goes on
    // to the script test.
    if (key <= 0xFF || key > 0xFFFF)
        return false;
    const QChar character(static_cast<char16_t>(key));
    return character.isLetter() && character.script() != QChar::Script_Latin;
}

} // namespace

KeyCode VirtualKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Down:
        return KeyDown;
    case Qt::Key_Space:
        return KeySpace;
    default:
        break;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return KeyCode(key); // Qt's codes for these are the same as the virtual-key codes
    if (IsLetterOfAnotherScript(key))
        return KeyCode(LatinLetterOfKey(event.nativeScanCode()));
    return KeyNone;
}

bool WithoutShiftCtrlAlt(const QKeyEvent& event)
{
    // Meta and the keypad flag are not in the mask, so the keypad's Enter passes.
    return !(event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

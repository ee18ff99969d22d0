// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "virtualkey.h"

#include "keycodes.h"
#include "latingroup.h"

#include <QKeyEvent>

namespace {

// The letters of the three letter rows of a US keyboard, by the X/xkb key
// code of their first key; Wayland compositors use the same key codes.
struct LetterRow {
    quint32 firstKeyCode;
    const char* letters;
};
constexpr LetterRow UsLetterRows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};

bool IsLetterOfAnotherScript(int key)
{
    if (key <= 0xFF || key > 0xFFFF)
        return false;
    const QChar character(static_cast<char16_t>(key));
    return character.isLetter() && character.script() != QChar::Script_Latin;
}

// A layout without any Latin letters (Cyrillic, Greek, ...) gives the letters
// the key types in the US layout.
int UsLetterAt(quint32 keyCode)
{
    for (const LetterRow& row : UsLetterRows) {
        const auto length = static_cast<quint32>(qstrlen(row.letters));
        if (keyCode >= row.firstKeyCode && keyCode < row.firstKeyCode + length)
            return row.letters[keyCode - row.firstKeyCode];
    }
    return 0;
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
    if (IsLetterOfAnotherScript(key)) {
        const int latin = LatinGroupLetter(event.nativeScanCode());
        return KeyCode(latin != 0 ? latin : UsLetterAt(event.nativeScanCode()));
    }
    return KeyNone;
}

bool WithoutShiftCtrlAlt(const QKeyEvent& event)
{
    return !(event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

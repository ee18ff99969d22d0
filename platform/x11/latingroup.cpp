// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latingroup.h"

#include "x11library.h"

namespace {

using KeySym = unsigned long;
using GetKeyboardMapping = KeySym* (*)(Display* display, unsigned char firstKeyCode, int count, int* symbolsPerKeyCode);
using Free = int (*)(void* data);

int LatinLetter(KeySym symbol)
{
    if (symbol >= 'a' && symbol <= 'z')
        return static_cast<int>(symbol - 'a' + 'A');
    if (symbol >= 'A' && symbol <= 'Z')
        return static_cast<int>(symbol);
    return 0;
}

// The server's key map lists a key's symbols group by group, the layout's
// groups in the order the user chose them, so the first Latin letter is the
// one of the first Latin group. It is asked at every such key press, so a
// layout switched meanwhile is always taken as it is now. 0 without X11.
int LatinGroupLetter(quint32 keyCode)
{
    Display* display = X11Display();
    if (!display || keyCode > 255)
        return 0;
    const auto getMapping = X11Function<GetKeyboardMapping>("XGetKeyboardMapping");
    const auto free = X11Function<Free>("XFree");
    if (!getMapping || !free)
        return 0;
    int perKey = 0;
    KeySym* symbols = getMapping(display, static_cast<unsigned char>(keyCode), 1, &perKey);
    if (!symbols)
        return 0;
    int letter = 0;
    for (int i = 0; i < perKey && letter == 0; ++i)
        letter = LatinLetter(symbols[i]);
    free(symbols);
    return letter;
}

// The letters of the three letter rows of a US keyboard, by the X/xkb key
// code of their first key; Wayland compositors use the same key codes.
struct LetterRow {
    quint32 firstKeyCode;
    const char* letters;
};
constexpr LetterRow UsLetterRows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};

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

// The scan code of X11 and Wayland is the xkb key code.
int LatinLetterOfKey(quint32 nativeScanCode)
{
    const int latin = LatinGroupLetter(nativeScanCode);
    return latin != 0 ? latin : UsLetterAt(nativeScanCode);
}

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latingroup.h"

#include <windows.h>

// Windows' layouts have no groups: each gives its keys virtual-key codes,
// and a key that types a letter of another script has the code of the Latin
// letter the layout puts there ('A' to 'Z'), in a Cyrillic or Greek layout
// that of the key's US letter. The layout asked is the one active now.
int LatinLetterOfKey(quint32 nativeScanCode)
{
    // Qt gives the scan code with the extended-key flag as 0x100.
    const UINT scanCode = (nativeScanCode & 0xFF) | (nativeScanCode & 0x100 ? 0xE000 : 0);
    const UINT virtualKey = MapVirtualKeyW(scanCode, MAPVK_VSC_TO_VK_EX);
    return virtualKey >= 'A' && virtualKey <= 'Z' ? static_cast<int>(virtualKey) : 0;
}

// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threadname.h"

#include <windows.h>

#include <cstring>
#include <string>

// Windows names threads from version 10 (1607) on, and the compiler's import
// library does not know the call yet: it is looked up, and a thread stays
// unnamed on older systems.
void NameThisThread(const char* name)
{
    using SetThreadDescription = HRESULT(WINAPI*)(HANDLE, PCWSTR);
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetThreadDescription");
    if (!found)
        return;
    const auto describe = reinterpret_cast<SetThreadDescription>(reinterpret_cast<void (*)()>(found));
    const std::wstring wide(name, name + std::strlen(name));
    describe(GetCurrentThread(), wide.c_str());
}

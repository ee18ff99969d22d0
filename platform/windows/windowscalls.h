// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>

// What the Windows forms of the file calls share.

// The C library's error number for an error of Windows' own calls, so that
// the game sees the same numbers as from the C library, and as on other
// platforms: SystemReason has one table of them. An error without a
// counterpart is EINVAL, as in Windows' C library.
int ErrnoOf(unsigned long windowsError);
int LastErrno(); // of GetLastError()

// The file name as Windows' wide-character calls take it.
std::wstring WindowsPath(const QString& fileName);

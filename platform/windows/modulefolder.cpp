// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modulefolder.h"

// The DLLs lie beside the program, in the installation, the unpacked zip or
// the build tree, and are loaded from there alone: never from the working
// folder, the system's folders or the PATH, where others could put a DLL of
// that name.
QString ModuleFolder(const QString& programFolder)
{
    return programFolder;
}

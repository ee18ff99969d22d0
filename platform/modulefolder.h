// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The one folder the desktop program's modules are loaded from, for a
// program in `programFolder`. It depends on the platform (modulefolder.cpp
// in posix/ and windows/) and always lies inside the installed program or
// the build tree the program belongs to, never in a folder others may write.
QString ModuleFolder(const QString& programFolder);

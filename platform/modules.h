// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFunctionPointer>
#include <QStringList>

// The one folder the program's modules (the sound, the pads) are loaded from,
// for a program in `programFolder`. It depends on the platform
// (modulefolder_*.cpp) and always lies inside the installed program or the
// build tree the program belongs to, never in a folder others may write.
QString ModuleFolder(const QString& programFolder);

// The entry `entry` of the program's module `name`, from ModuleFolder and
// nowhere else; null when it cannot be loaded, with the reason added to
// `errors`. Safe on any thread.
QFunctionPointer ResolveModuleEntry(const QString& name, const char* entry, QStringList& errors);

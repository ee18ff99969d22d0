// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFunctionPointer>
#include <QStringList>

// The entry `entry` of the program's module `name` (the sound, the pads);
// null when it cannot be had, with the reason added to `errors`. The
// desktops load the module from the program's one module folder
// (loadedmodules.cpp, modulefolder.h); the page has the modules linked in
// (web/linkedmodules.cpp). Safe on any thread.
QFunctionPointer ResolveModuleEntry(const QString& name, const char* entry, QStringList& errors);

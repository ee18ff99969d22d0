// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFunctionPointer>
#include <QStringList>

// The entry `entry` of the program's module `name`, which is installed beside
// the program's library folder, or else in the build tree; null when it is
// nowhere to be loaded, with each place's reason added to `errors`.
// Safe on any thread.
QFunctionPointer ResolveModuleEntry(const QString& name, const char* entry, QStringList& errors);

// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The calls of each platform (scorefilelock.cpp in posix/ and windows/) on
// which WhyNoLock (scorefilelock.cpp) builds.

// Whether anything at all stands at the name: a file, a folder, a link that
// leads nowhere.
bool AnythingAt(const QString& name);

// A file of that name can be made and written as QLockFile writes it: 0, or
// the C library's error number of the reason it cannot. The file is removed
// again.
int ProbeLockFile(const QString& lockName);

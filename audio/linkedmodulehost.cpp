// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modulehost.h"

// Linked into the program, the players call the program's
// RunReportingFailures themselves.
void KeepProgramHost(const SoundModuleHost&) {}

// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "soundsystem.h"

// What the sound module keeps of the program that made it. A module loaded
// at run time sends its players' failures through the program's
// RunReportingFailures, which it is handed (loadedmodulehost.cpp); one linked
// into the program calls the program's own (linkedmodulehost.cpp).
void KeepProgramHost(const SoundModuleHost& host);

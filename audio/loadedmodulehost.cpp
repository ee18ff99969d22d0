// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "modulehost.h"

namespace {
SoundModuleHost host{};
} // namespace

void KeepProgramHost(const SoundModuleHost& programHost)
{
    host = programHost;
}

// The players' notifications run through the program's own, so that their
// failures are reported with all others.
void RunReportingFailures(const std::function<void()>& handler)
{
    host.runReportingFailures(handler);
}

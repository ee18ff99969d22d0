// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorefilelock.h"

#include "lockfilecalls.h"
#include "systemreason.h"

#include <cerrno>

// Looks at the name first: something there is checked for being a file, and only a free name is
// probed by making one.
std::optional<LockProblem> WhyNoLock(const QString& lockName, bool busy)
{
    if (AnythingAt(lockName)) {
        if (const std::optional<LockProblem> problem = NoFileAtLockName(lockName))
            return problem;
    } else if (const int error = ProbeLockFile(lockName)) {
        return LockProblem{false, SystemReason(error)};
    }
    if (busy)
        return std::nullopt;
    // No obstacle found and not busy leaves the general EIO.
    return LockProblem{false, SystemReason(EIO)};
}

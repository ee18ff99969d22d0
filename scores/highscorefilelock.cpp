// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscorefilelock.h"

#include "highscorefailures.h"
#include "scorefilelock.h"

namespace {
QString LockFileName(const QString& fileName)
{
    return fileName + QStringLiteral(".lock");
}

// A folder that takes no new file takes neither the lock nor the score file:
// the reason is the score file's. Only a lock file that is no file is named.
Failure LockFailure(const QString& fileName, const LockProblem& problem)
{
    if (!problem.atLockName)
        return CreateFailure(fileName, problem.reason);
    return CreateFailure(fileName,
                         HighscoreFile::tr("Sperrdatei %1: %2").arg(ShownPath(LockFileName(fileName)), problem.reason));
}
} // namespace

std::unique_ptr<QLockFile> TryLockHighscoreFile(const QString& fileName, int waitMs)
{
    const QString lockName = LockFileName(fileName);
    if (const std::optional<LockProblem> problem = NoFileAtLockName(lockName))
        throw LockFailure(fileName, *problem);
    auto lock = std::make_unique<QLockFile>(lockName);
    if (lock->tryLock(waitMs))
        return lock;
    // Held by a living copy, or not yet known to be stale; or let go just
    // now: the next try takes it.
    if (const std::optional<LockProblem> problem = WhyNoLock(lockName, lock->error() == QLockFile::LockFailedError))
        throw LockFailure(fileName, *problem);
    return nullptr;
}

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stoppedlockholder.h"

#include <QLockFile>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

// Forks a child that tries for the lock and then stops itself, and returns once waitpid has seen
// it stop; Kill ends and reaps it.
StoppedLockHolder::StoppedLockHolder(const QString& lockName)
{
    pid_ = ::fork();
    if (pid_ == 0) {
        QLockFile lock(lockName);
        lock.tryLock();
        ::raise(SIGSTOP);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid_, &status, WUNTRACED);
}

StoppedLockHolder::~StoppedLockHolder()
{
    Kill();
}

void StoppedLockHolder::Kill()
{
    // Covers a failed fork too: kill(-1) would signal every process it may.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
}

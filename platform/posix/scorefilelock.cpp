// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorefilelock.h"

#include "lockfilecalls.h"
#include "systemreason.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Answers why a lock's name is unusable: what stands there is examined, and a free name is tried
// by making a file. Error 0 selects the not-regular text.
LockProblem AtLockName(int error)
{
    return {true, error ? SystemReason(error) : NotRegularFileReason()};
}
} // namespace

std::optional<LockProblem> NoFileAtLockName(const QString& lockName)
{
    struct stat info {};
    // A failed stat also gives nothing; it follows links, so a link to a regular file passes.
    if (::stat(QFile::encodeName(lockName).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return std::nullopt;
    return AtLockName(S_ISDIR(info.st_mode) ? EISDIR : 0);
}

bool AnythingAt(const QString& name)
{
    // lstat sees the link itself, so a dangling one counts as something.
    struct stat info {};
    return ::lstat(QFile::encodeName(name).constData(), &info) == 0;
}

int ProbeLockFile(const QString& lockName)
{
    const QByteArray name = QFile::encodeName(lockName);
    // O_EXCL fails with EEXIST on an existing lock, so the unlink below removes only the probe.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    // As much as QLockFile writes into it: the holder's id, name and machine.
    const QByteArray probe(256, '0');
    const int error = ::write(fd, probe.constData(), probe.size()) == probe.size() ? 0 : errno ? errno : ENOSPC;
    ::close(fd);
    ::unlink(name.constData());
    return error;
}

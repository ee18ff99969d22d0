// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorefilelock.h"

#include "systemreason.h"
#include "windowscalls.h"

#include <windows.h>

#include <cerrno>

// QLockFile takes the lock on Windows as elsewhere: a file of the lock's name,
// made anew and held open without leave for others to delete it. What it
// does not say is why it could not.

namespace {
// A file of that name can be made and written as QLockFile writes it: 0,
// or the reason it cannot. It goes again when it is closed.
int ProbeLockFile(const QString& lockName)
{
    const HANDLE handle = CreateFileW(WindowsPath(lockName).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return LastErrno();
    // As much as QLockFile writes into it: the holder's id, name and machine.
    const QByteArray probe(256, '0');
    DWORD written = 0;
    int error = 0;
    if (!WriteFile(handle, probe.constData(), DWORD(probe.size()), &written, nullptr))
        error = LastErrno();
    else if (written != DWORD(probe.size()))
        error = ENOSPC;
    CloseHandle(handle);
    return error;
}
} // namespace

// Windows' file system has no named pipes or devices among the files: only a
// folder can stand at the lock's name.
std::optional<LockProblem> NoFileAtLockName(const QString& lockName)
{
    const DWORD attributes = GetFileAttributesW(WindowsPath(lockName).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return LockProblem{true, SystemReason(EISDIR)};
}

std::optional<LockProblem> WhyNoLock(const QString& lockName, bool busy)
{
    if (GetFileAttributesW(WindowsPath(lockName).c_str()) != INVALID_FILE_ATTRIBUTES) {
        if (const std::optional<LockProblem> problem = NoFileAtLockName(lockName))
            return problem;
    } else if (const int error = ProbeLockFile(lockName)) {
        return LockProblem{false, SystemReason(error)};
    }
    if (busy)
        return std::nullopt;
    return LockProblem{false, SystemReason(EIO)};
}

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorefilelock.h"

#include "lockfilecalls.h"
#include "systemreason.h"
#include "windowscalls.h"

#include <windows.h>

#include <cerrno>

// QLockFile takes the lock on Windows as elsewhere: a file of the lock's name,
// made anew and held open without leave for others to delete it. What it
// does not say is why it could not.

// Windows' file system has no named pipes or devices among the files: only a
// folder can stand at the lock's name.
std::optional<LockProblem> NoFileAtLockName(const QString& lockName)
{
    const DWORD attributes = GetFileAttributesW(WindowsPath(lockName).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return LockProblem{true, SystemReason(EISDIR)};
}

bool AnythingAt(const QString& name)
{
    return GetFileAttributesW(WindowsPath(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The probe goes again when it is closed.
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

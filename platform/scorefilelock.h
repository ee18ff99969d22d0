// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The platform's part of the score file's lock (scorefilelock.cpp, on the
// calls in posix/ and windows/): the reasons that QLockFile does not give.

// Why the lock cannot be taken, in the game's language.
struct LockProblem {
    // Something other than a file stands at the lock's name (the reason is
    // the lock's); otherwise the folder takes no new file (the reason is
    // the score file's as well).
    bool atLockName = false;
    QString reason;
};

// Something at the lock's name that is no file: a folder, or a named pipe,
// which QLockFile would read, waiting for a writer for ever.
std::optional<LockProblem> NoFileAtLockName(const QString& lockName);

// Why the lock could not be made, after QLockFile failed to take it:
// nothing when a lock file is simply there (held by another copy) or can be
// made now, unless `busy` says that QLockFile did not find it held.
std::optional<LockProblem> WhyNoLock(const QString& lockName, bool busy);

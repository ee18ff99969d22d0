// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <sys/types.h>

// Another copy of the game stopped in the middle of its save (Ctrl+Z): a
// child process that holds the score file's lock and stands still. Killed,
// it frees the lock at once; it is killed at the latest when this goes.
class StoppedLockHolder {
public:
    explicit StoppedLockHolder(const QString& lockName = QStringLiteral("Highscores.dat.lock"));
    ~StoppedLockHolder();
    StoppedLockHolder(const StoppedLockHolder&) = delete;
    StoppedLockHolder& operator=(const StoppedLockHolder&) = delete;

    void Kill();

private:
    pid_t pid_ = 0;
};

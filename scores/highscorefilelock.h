// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Takes "<fileName>.lock" beside the file, so that copies of the game in one
// folder save one after the other; held until the result is destroyed.
// Waits for it at most `waitMs`: while another living copy holds it, the
// result is empty (a lock whose holder has died is taken over at once).
// Throws Failure when the lock cannot be made at all, naming the score file
// and the reason.
std::unique_ptr<QLockFile> TryLockHighscoreFile(const QString& fileName, int waitMs = 0);

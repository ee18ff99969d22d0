// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

// The lines of the high-score file, or nothing when no file of that name
// exists (a directory of that name does not count). Throws Failure when the
// file exists but cannot be read, or is not a regular file.
std::optional<QList<QByteArray>> ReadHighscoreFile(const QString& fileName);

// Replaces the file with the table as a whole: the new text goes to a
// temporary file next to it that is renamed over the old one only when it is
// complete, so a failed save leaves the old file as it was. Throws Failure
// when the file cannot be created or the writing stops part-way.
void WriteHighscoreFile(const QString& fileName, const QList<QByteArray>& table);

// Takes "<fileName>.lock" beside the file, so that copies of the game in one
// folder save one after the other; held until the result is destroyed. Waits
// a moment for another copy's save, then throws Failure.
std::unique_ptr<QLockFile> LockHighscoreFile(const QString& fileName);

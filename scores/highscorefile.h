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

// What tells one version of the file from another: a save by another copy
// of the game puts a new file in its place.
struct FileStamp {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file as it is now, or nothing when there is no file.
std::optional<FileStamp> StampOf(const QString& fileName);

// Replaces the file with the table as a whole: the new text goes to a
// temporary file next to it that is renamed over the old one only when it is
// complete, so a failed save leaves the old file as it was. Throws Failure
// when the file cannot be created or the writing stops part-way.
void WriteHighscoreFile(const QString& fileName, const QList<QByteArray>& table);

// Takes "<fileName>.lock" beside the file, so that copies of the game in one
// folder save one after the other; held until the result is destroyed. Never
// waits: while another living copy holds it, the result is empty (a lock
// whose holder has died is taken over at once). Throws Failure when the lock
// cannot be made at all, naming the score file and the reason.
std::unique_ptr<QLockFile> TryLockHighscoreFile(const QString& fileName);

// The failure of a save that found another copy of the game saving.
class Failure;
Failure BusyFailure(const QString& fileName);

// The file's full path for the boxes, also when the working folder has been
// deleted under the game.
QString ShownPath(const QString& fileName);

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "regularfile.h"

#include <QString>

#include <optional>

// The platform's part of reading the score file (scorefilereader.cpp; the
// stamp in posix/ and windows/): opening it, reading it piece by piece, and
// telling one version of it from the next.

// What tells one version of the file from another: a save by another copy
// of the game puts a new file in its place.
struct FileStamp {
    unsigned long long device = 0;
    unsigned long long file = 0;
    long long size = 0;
    long long modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file as it is now, or nothing when there is no regular
// file of that name.
std::optional<FileStamp> StampOf(const QString& fileName);

// The score file open for reading. Only a regular file is opened, and the
// opening never waits: a named pipe of that name would keep the game waiting
// for a writer before its window ever showed.
class ScoreFileReader {
public:
    enum Opening {
        Opened,
        Missing, // no file, or a folder, of that name
        Refused  // Reason() says why
    };

    explicit ScoreFileReader(const QString& fileName);
    ScoreFileReader(const ScoreFileReader&) = delete;
    ScoreFileReader& operator=(const ScoreFileReader&) = delete;

    Opening Outcome() const { return outcome_; }
    // Why the file could not be opened or read, in the game's language.
    const QString& Reason() const { return reason_; }

    // Up to `size` bytes into `buffer`: how many, 0 at the end of the file,
    // -1 when the reading fails.
    qsizetype Read(char* buffer, qsizetype size);

private:
    RegularFile file_;
    Opening outcome_ = Refused;
    QString reason_;
};

// The reason for a reading or a save that ran out of memory.
QString OutOfMemoryReason();

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdio>

// A file opened for reading that is sure never to block the UI thread: a
// named pipe (or a device) in place of a game file would hold the open, or
// the reads, until some other program wrote to it. It opens without waiting
// and then looks at what was opened, so nothing can swap the file between
// the look and the open. Only a regular file stays open, until this is
// destroyed or its stream takes it.
class RegularFile {
public:
    enum Opening { Opened, Failed, Directory, NotRegular };

    explicit RegularFile(const QString& fileName);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    Opening Outcome() const { return outcome_; }
    // The system's errno when the open Failed, or when a read or the stream
    // did.
    int Error() const { return error_; }

    // Up to `size` bytes into `buffer`: how many, 0 at the end of the file,
    // -1 when the reading fails.
    qsizetype Read(char* buffer, qsizetype size);
    // The open file as a stream of the C library, which owns it from then on
    // (std::fclose closes it); null when there is none.
    std::FILE* TakeStream();

private:
    Opening outcome_ = Failed;
    int fd_ = -1; // the C library's descriptor while Opened, on Windows too
    int error_ = 0;
};

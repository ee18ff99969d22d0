// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A file opened for reading that is sure never to block the UI thread: a
// named pipe (or a device) in place of a game file would hold the open, or
// the reads, until some other program wrote to it.
struct RegularFile {
    enum Outcome { Opened, Failed, Directory, NotRegular };

    Outcome outcome = Failed;
    int fd = -1;   // read-only descriptor of the file when Opened, else -1
    int error = 0; // the system's errno when the open Failed
};

// Opens without waiting and then looks at what was opened, so nothing can
// swap the file between the look and the open. Only a regular file stays
// open; the caller owns its descriptor.
RegularFile OpenRegularFile(const QString& fileName);

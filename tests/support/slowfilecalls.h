// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A slow or a hung disk under the game's files, without a file system of its
// own: while a SlowFileCalls lives, every read() (or write()) of this process
// on the files it names waits before it runs, on every thread, also in a
// child forked meanwhile. The game's code runs unchanged; only its system
// calls take longer. Linking this in replaces the C library's read() and
// write() with pass-throughs for the whole program.
class SlowFileCalls {
public:
    enum Calls {
        ReadsOf,   // reads of the file `path` as it is now (a later file of that name is another)
        WritesInto // writes into any file in the folder `path`, the unnamed ones too
    };
    // A call that never returns, as on a network share that stopped answering.
    static constexpr int Stuck = -1;

    // `path` is a full path.
    SlowFileCalls(Calls calls, const QString& path, int delayMs);
    ~SlowFileCalls();
    SlowFileCalls(const SlowFileCalls&) = delete;
    SlowFileCalls& operator=(const SlowFileCalls&) = delete;

private:
    Calls calls_;
};

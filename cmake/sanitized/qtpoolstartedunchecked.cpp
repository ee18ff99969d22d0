// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Part of every program of the sanitizer build, the game's too; never of a
// build that players get.
//
// Qt paints and converts large images on the threads of its global pool.
// Now and then, on a busy machine, such a thread's QThreadData (152 bytes,
// allocated by QThread's constructor in Qt Core) is still held when the
// program ends, and LeakSanitizer reports it: Qt's own bookkeeping, not the
// game's. So the pool's threads are all started here, before main(), with
// the leak checker looking away; the pool keeps and reuses them, and every
// other allocation of the program is checked as before.

#include <QThreadPool>

#include <sanitizer/lsan_interface.h>

#include <latch>

namespace {
struct QtPoolStartedUnchecked {
    // Each task waits for the others, so that each one takes a thread of its own.
    std::latch allStarted{QThreadPool::globalInstance()->maxThreadCount()};

    QtPoolStartedUnchecked()
    {
        const __lsan::ScopedDisabler unchecked;
        QThreadPool* pool = QThreadPool::globalInstance();
        for (int i = 0; i < pool->maxThreadCount(); ++i)
            pool->start([this] { allStarted.arrive_and_wait(); });
    }
};

QtPoolStartedUnchecked qtPoolStartedUnchecked;
} // namespace

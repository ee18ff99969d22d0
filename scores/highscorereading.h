// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "highscores.h"

#include <QObject>

#include <exception>
#include <functional>
#include <memory>

class QThread;

// A high-score file so large that reading it would hold the window still
// (a hand-edited or damaged file of many megabytes): every real table is
// far smaller and is read at once, so that the first frame shows it.
bool ReadsInBackground(const QString& fileName);

// One reading of the high-score file on a thread of its own. `done` runs on
// the thread that started it, through that thread's event loop, when the
// reading has ended; not at all when this is destroyed first.
class HighscoreReading {
public:
    HighscoreReading(const QString& fileName, std::function<void()> done);
    // Waits for the reading to end: it cannot be broken off half-way.
    ~HighscoreReading();
    HighscoreReading(const HighscoreReading&) = delete;
    HighscoreReading& operator=(const HighscoreReading&) = delete;

    // What the reading found, once `done` has run; throws the reading's
    // Failure instead when it failed.
    StoredHighscores Take();

private:
    StoredHighscores stored_;
    std::exception_ptr failure_;
    QObject receiver_;
    std::unique_ptr<QThread> thread_;
};

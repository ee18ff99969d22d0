// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ticker.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <thread>

class TimeSource;

// A high-score file so large that reading it would hold the window still
// (a hand-edited or damaged file of many megabytes): every real table is
// far smaller and is read at once, so that the first frame shows it.
bool ReadsInBackground(const QString& fileName);

// The whole life of the high-score file: the reading of the table (at once,
// or for a huge file on a thread of its own), the scores saved before the
// table is known, which wait for it, the saves (on a thread of their own,
// one after the other), the retry while another copy of the game holds the
// file's lock, and the program's end, which keeps every score that waits
// (and is asked first whether another copy's lock would keep one out).
//
// Whoever shows the table hears of each change through its Screen, on the
// thread that made the keeper, and of each failure through
// RunReportingFailures.
class ScoreKeeper {
public:
    class Screen {
    public:
        // The table has been read: Lines() holds it.
        virtual void HighscoresLoaded() = 0;
        // A save has ended well: its line is in the file, or the table, of
        // fewer than two lines, takes none. Lines() holds the table.
        virtual void HighscoresSaved() = 0;
        // A save has failed, and the failure has been reported; its line
        // stays in the table for the next save. Not for a save that found
        // another copy holding the lock: its line waits for the lock.
        virtual void HighscoresNotSaved() = 0;

    protected:
        ~Screen() = default;
    };

    // How long the end waits for a save under way to finish, and then for
    // the lines still unsaved to go onto the end of the file.
    static constexpr int SaveAtEndMs = 300;
    static constexpr int AppendAtEndMs = 300;
    // Of that, what the wait for the lock may take.
    static constexpr int LockWaitAtEndMs = AppendAtEndMs * 2 / 3;
    // How long the question before the end waits for a save under way, as
    // patient as the end: a real table is saved in a few milliseconds.
    static constexpr int SettleBeforeEndMs = SaveAtEndMs;

    ScoreKeeper(QString fileName, TimeSource& time, Screen& screen);
    // The end: returns within SaveAtEndMs + AppendAtEndMs whatever the file
    // or the disk does, and keeps every score that waits (see the .cpp).
    ~ScoreKeeper();
    ScoreKeeper(const ScoreKeeper&) = delete;
    ScoreKeeper& operator=(const ScoreKeeper&) = delete;

    // Reads the table, once. A huge file is read on a thread of its own:
    // Load returns at once, and the Screen hears when the table is there.
    // Throws Failure when a file read at once cannot be read; the table then
    // stays empty, and no score is ever added to it.
    void Load();
    // Adds the line for `name` and `score` to the table and the file, off
    // this thread; the Screen hears when it is saved, a failure is reported.
    // Before the table is known the score waits for it. While another copy
    // of the game saves, the line waits in the table, the player is told,
    // and the save is tried again every second until the lock is free; the
    // Screen hears when it is saved.
    void Save(const QString& name, int score);

    // Asked before the program ends: whether lines that the player saved
    // would stay out of the file because another copy of the game holds
    // its lock. Waits for a save under way at most SettleBeforeEndMs, and
    // for the lock at most LockWaitAtEndMs.
    bool LockKeepsLinesOut();

    const QString& FileName() const;
    // The table as last reported, top first.
    const QList<QByteArray>& Lines() const { return lines_; }
    // The table holds lines that the file does not hold yet.
    bool HasUnsaved() const { return hasUnsaved_; }

private:
    struct Shared;
    struct Outcome;

    void StartWorker();
    void Report(const Outcome& outcome);
    void AskForRetry();
    bool WaitForWorker(int ms);
    void StopWorker();

    std::shared_ptr<Shared> shared_;
    Screen& screen_;
    QList<QByteArray> lines_;
    bool hasUnsaved_ = false;
    Ticker retry_;
    QObject receiver_; // outcomes come to this thread through its event loop
    std::thread worker_;
    std::thread reading_;
};

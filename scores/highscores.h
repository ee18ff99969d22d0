// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "highscorefile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The lines a game starts with when there is no high-score file yet.
QList<QByteArray> DefaultHighscores();

// The high-score file as one reading found it: its lines (nothing when there
// is no file) and its stamp just before the reading.
struct StoredHighscores {
    std::optional<QList<QByteArray>> lines;
    std::optional<FileStamp> stamp;
};

// Reads the file as HighscoreTable::LoadHighscores does, but touches no
// table, so it may run on a thread of its own. Throws Failure as
// ReadHighscoreFile does.
StoredHighscores ReadStoredHighscores(const QString& fileName);

// The high-score table: its lines, top of the table first, and the file it
// is read from and saved to, relative to the working folder.
class HighscoreTable {
public:
    // `lines` stand for a table already read.
    explicit HighscoreTable(QString fileName, QList<QByteArray> lines = {});

    const QList<QByteArray>& Lines() const { return lines_; }
    const QString& FileName() const { return fileName_; }

    // Fills the table from the file, or with the default lines when no file
    // (or a directory) of that name exists; nothing is written. Throws
    // Failure when the file exists but cannot be read; the table is then
    // left empty.
    void LoadHighscores();
    // Makes a reading of the file, done elsewhere, the table, just as
    // LoadHighscores would have.
    void TakeStored(StoredHighscores stored);

    // Adds the line for `name` and `score` (see HighscoreLine) to the file's
    // lines as they stand now (the table's own when there is no file), sorts
    // them descending, rewrites the file and makes them the table, all under
    // the file's lock. A table of fewer than two lines changes nothing; so
    // does a file that now holds fewer than two lines, which then becomes the
    // table. When the lock, the reading or the writing fails, the table
    // already holds the new line, which stays unsaved, and the Failure
    // propagates. Never waits for the lock: another copy that is saving
    // gives BusyFailure.
    void AddHighscore(const QString& name, int score);

    // Lines added in this run that the file does not hold yet: the next save
    // writes them too.
    bool HasUnsaved() const { return !unsaved_.isEmpty(); }
    // Writes the unsaved lines now, if the lock is free. False while another
    // copy holds it; throws Failure as AddHighscore does.
    bool SaveUnsaved();
    // The last save found another copy saving, and its lines wait for the lock.
    bool WaitsForLock() const { return waitsForLock_; }

private:
    std::optional<QList<QByteArray>> StoredLines();
    std::optional<QList<QByteArray>> Remember(StoredHighscores stored);

    // The score field and the gap before the name: "00057     Ada".
    static constexpr char PadChar = ' ';
    static constexpr int PadCount = 5;
    static constexpr int DigitCount = 5;

    QString fileName_;
    QList<QByteArray> lines_;
    QList<QByteArray> unsaved_;
    // The lines of the file as this copy last read or wrote it, and its
    // stamp then: a save reads the file again only when it has changed.
    QList<QByteArray> stored_;
    std::optional<FileStamp> stamp_;
    bool waitsForLock_ = false;
};

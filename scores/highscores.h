// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "savestopped.h"
#include "scorefilereader.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The high-score file as one reading found it: its lines (nothing when there
// is no file) and its stamp just before the reading.
struct StoredHighscores {
    std::optional<QList<QByteArray>> lines;
    std::optional<FileStamp> stamp;
};

// Reads the file as HighscoreTable::Load does, but touches no table, so it
// may run on a thread of its own. Throws Failure as ReadHighscoreFile does.
StoredHighscores ReadStoredHighscores(const QString& fileName);

// The high-score table: its lines, top of the table first, and the file it
// is read from and saved to, relative to the working folder. Used by one
// thread at a time.
class HighscoreTable {
public:
    // `lines` stand for a table already read.
    explicit HighscoreTable(QString fileName, QList<QByteArray> lines = {});

    const QList<QByteArray>& Lines() const { return lines_; }
    const QString& FileName() const { return fileName_; }

    // The table line for `name` and `score`: "00057     Ada".
    static QByteArray LineFor(const QString& name, int score);

    // Fills the table from the file, or with the default lines when no file
    // (or a directory) of that name exists; nothing is written. Throws
    // Failure when the file exists but cannot be read; the table is then
    // left empty.
    void Load();
    // Makes a reading of the file, done elsewhere, the table, just as Load
    // would have.
    void TakeStored(StoredHighscores stored);

    // Adds the line for `name` and `score` to the file's lines as they stand
    // now (the table's own when there is no file), sorts them descending,
    // rewrites the file and makes them the table, all under the file's lock.
    // A table of fewer than two lines changes nothing; so does a file that
    // now holds fewer than two lines, which then becomes the table. When the
    // lock, the reading or the writing fails, the table already holds the
    // new line, which stays unsaved, and the Failure propagates. Never waits
    // for the lock: another copy that is saving gives BusyFailure. Throws
    // SaveStopped when `stop` asks before the file is replaced.
    void Add(const QString& name, int score, const StopRequest& stop = {});

    // Lines added in this run that the file does not hold yet: the next save
    // writes them too.
    bool HasUnsaved() const { return !unsaved_.isEmpty(); }
    // Writes the unsaved lines now, if the lock is free. False while another
    // copy holds it; throws as Add does.
    bool SaveUnsaved(const StopRequest& stop = {});
    // The last save found another copy saving, and its lines wait for the lock.
    bool WaitsForLock() const { return waitsForLock_; }

    // For the program's end, when there is no time left for a save: puts
    // the unsaved lines, then `more` (lines the table does not hold), onto
    // the end of the file as it stands, without reading it, so every line it
    // holds stays and the next save sorts the new ones in. Without a file it
    // writes the table and `more`, unless the table has fewer than two
    // lines. Waits for the lock at most `lockWaitMs`; false when it is still
    // held then. Throws Failure as Add does.
    bool AppendUnsaved(const QList<QByteArray>& more, int lockWaitMs);

private:
    std::optional<QList<QByteArray>> FileLinesIfChanged();
    void Merge(const QList<QByteArray>& lines, const StopRequest& stop);

    QString fileName_;
    QList<QByteArray> lines_;
    bool inOrder_ = false; // lines_ are known to stand in the table's order
    QList<QByteArray> unsaved_;
    // The stamp of the file as this copy last read or wrote it: while it
    // stays, the table holds the file's lines and the unsaved ones.
    std::optional<FileStamp> stamp_;
    bool waitsForLock_ = false;
};

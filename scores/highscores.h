// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The lines a game starts with when there is no high-score file yet.
QList<QByteArray> DefaultHighscores();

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

    // Adds the line for `name` and `score` (see HighscoreLine) to the file's
    // lines as they stand now (the table's own when there is no file), sorts
    // them descending, rewrites the file and makes them the table, all under
    // the file's lock. A table of fewer than two lines changes nothing; so
    // does a file that now holds fewer than two lines, which then becomes the
    // table. When the lock, the reading or the writing fails, the table
    // already holds the new line and the Failure propagates.
    void AddHighscore(const QString& name, int score);

private:
    // The score field and the gap before the name: "00057     Ada".
    static constexpr char PadChar = ' ';
    static constexpr int PadCount = 5;
    static constexpr int DigitCount = 5;

    QString fileName_;
    QList<QByteArray> lines_;
};

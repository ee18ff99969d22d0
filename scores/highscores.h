// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansicodec.h" // FromAnsi for showing the lines, ToAnsi for names

#include <QByteArray>
#include <QList>
#include <QString>

// The lines a game starts with when there is no high-score file yet.
QList<QByteArray> DefaultHighscores();

// Fills `table` from the file, or with the default lines when no file (or a
// directory) of that name exists; nothing is written. Throws Failure when the
// file exists but cannot be read; the table is then left empty.
void LoadHighscores(QList<QByteArray>& table, const QString& fileName);

// Adds the line for `name` and `score` (see HighscoreLine) to the file's
// lines as they stand now (the table's own when there is no file), sorts them
// descending, rewrites the file and makes them the table, all under the
// file's lock. A table of fewer than two lines or a pad count below 1 changes
// nothing; so does a file that now holds fewer than two lines, which then
// becomes the table. When the lock, the reading or the writing fails, the
// table already holds the new line and the Failure propagates.
void AddHighscore(QList<QByteArray>& table, const QString& fileName, const QString& name,
                  int score, char padChar, int padCount, int digitCount);

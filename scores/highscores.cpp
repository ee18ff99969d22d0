// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscores.h"

#include "failure.h"
#include "highscorefile.h"
#include "highscoreline.h"
#include "highscoreorder.h"

QList<QByteArray> DefaultHighscores()
{
    return {"00102     Vestro", "00046     Ovo", "00024     Pendrix"};
}

void LoadHighscores(QList<QByteArray>& table, const QString& fileName)
{
    table.clear(); // stays empty when the reading fails
    table = ReadHighscoreFile(fileName).value_or(DefaultHighscores());
}

namespace {
QList<QByteArray> WithLine(QList<QByteArray> lines, const QByteArray& line)
{
    lines.append(line);
    return SortedDescending(lines);
}
} // namespace

// Another copy of the game in the same folder may have saved since this one
// read the file; its lines are taken in rather than written over.
void AddHighscore(QList<QByteArray>& table, const QString& fileName, const QString& name,
                  int score, char padChar, int padCount, int digitCount)
{
    if (table.size() < 2 || padCount < 1)
        return;
    const QByteArray line = HighscoreLine(name, score, padChar, padCount, digitCount);
    std::unique_ptr<QLockFile> lock;
    QList<QByteArray> current;
    try {
        lock = LockHighscoreFile(fileName);
        current = ReadHighscoreFile(fileName).value_or(table);
    } catch (const Failure&) {
        table = WithLine(table, line); // as when the writing fails: shown, if not stored
        throw;
    }
    if (current.size() < 2) {
        table = current;
        return;
    }
    table = WithLine(current, line);
    WriteHighscoreFile(fileName, table);
}

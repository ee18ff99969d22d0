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

HighscoreTable::HighscoreTable(QString fileName, QList<QByteArray> lines)
    : fileName_(std::move(fileName)), lines_(std::move(lines))
{
}

void HighscoreTable::LoadHighscores()
{
    lines_.clear(); // stays empty when the reading fails
    lines_ = ReadHighscoreFile(fileName_).value_or(DefaultHighscores());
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
void HighscoreTable::AddHighscore(const QString& name, int score)
{
    static_assert(PadCount >= 1, "a line without a gap would run the score into the name");
    if (lines_.size() < 2)
        return;
    const QByteArray line = HighscoreLine(name, score, PadChar, PadCount, DigitCount);
    std::unique_ptr<QLockFile> lock;
    QList<QByteArray> current;
    try {
        lock = LockHighscoreFile(fileName_);
        current = ReadHighscoreFile(fileName_).value_or(lines_);
    } catch (const Failure&) {
        lines_ = WithLine(lines_, line); // as when the writing fails: shown, if not stored
        throw;
    }
    if (current.size() < 2) {
        lines_ = current;
        return;
    }
    lines_ = WithLine(current, line);
    WriteHighscoreFile(fileName_, lines_);
}

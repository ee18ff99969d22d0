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

StoredHighscores ReadStoredHighscores(const QString& fileName)
{
    StoredHighscores stored{.lines = std::nullopt, .stamp = StampOf(fileName)};
    stored.lines = ReadHighscoreFile(fileName);
    return stored;
}

void HighscoreTable::LoadHighscores()
{
    lines_.clear(); // stays empty when the reading fails
    lines_ = StoredLines().value_or(DefaultHighscores());
}

void HighscoreTable::TakeStored(StoredHighscores stored)
{
    lines_ = Remember(std::move(stored)).value_or(DefaultHighscores());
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
    lines_ = WithLine(lines_, line); // shown, if not stored, when the save fails
    unsaved_.append(line);
    if (!SaveUnsaved())
        throw BusyFailure(fileName_);
}

bool HighscoreTable::SaveUnsaved()
{
    waitsForLock_ = false;
    const std::unique_ptr<QLockFile> lock = TryLockHighscoreFile(fileName_);
    waitsForLock_ = !lock;
    if (!lock)
        return false;
    const std::optional<QList<QByteArray>> stored = StoredLines();
    if (stored && stored->size() < 2) {
        lines_ = *stored;
        unsaved_.clear();
        return true;
    }
    // Without a file the table holds every unsaved line already.
    if (stored)
        lines_ = SortedDescending(*stored + unsaved_);
    WriteHighscoreFile(fileName_, lines_);
    stored_ = lines_;
    stamp_ = StampOf(fileName_);
    unsaved_.clear();
    return true;
}

std::optional<QList<QByteArray>> HighscoreTable::StoredLines()
{
    const std::optional<FileStamp> stamp = StampOf(fileName_);
    if (stamp && stamp == stamp_)
        return stored_;
    stamp_.reset();
    return Remember(ReadStoredHighscores(fileName_));
}

// A save reads the file again only when its stamp has changed since.
std::optional<QList<QByteArray>> HighscoreTable::Remember(StoredHighscores stored)
{
    if (stored.lines) {
        stored_ = *stored.lines;
        stamp_ = stored.stamp;
    }
    return std::move(stored.lines);
}

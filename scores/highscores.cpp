// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscores.h"

#include "failure.h"
#include "highscorefailures.h"
#include "highscorefileread.h"
#include "highscorefilelock.h"
#include "highscorefilewrite.h"
#include "highscoreline.h"
#include "highscoreorder.h"
#include "scorefilereader.h"

#include <new>

namespace {
// The lines a game starts with when there is no high-score file yet.
QList<QByteArray> DefaultHighscores()
{
    return {"00102     Vestro", "00046     Ovo", "00024     Pendrix"};
}

// The score field and the gap before the name.
constexpr char PadChar = ' ';
constexpr int PadCount = 5;
constexpr int DigitCount = 5;
static_assert(PadCount >= 1, "a line without a gap would run the score into the name");
} // namespace

StoredHighscores ReadStoredHighscores(const QString& fileName)
{
    StoredHighscores stored{.lines = std::nullopt, .stamp = StampOf(fileName)};
    stored.lines = ReadHighscoreFile(fileName);
    return stored;
}

HighscoreTable::HighscoreTable(QString fileName, QList<QByteArray> lines)
    : fileName_(std::move(fileName)), lines_(std::move(lines))
{
}

QByteArray HighscoreTable::LineFor(const QString& name, int score)
{
    return HighscoreLine(name, score, PadChar, PadCount, DigitCount);
}

void HighscoreTable::Load()
{
    lines_.clear(); // stays empty when the reading fails
    TakeStored(ReadStoredHighscores(fileName_));
}

void HighscoreTable::TakeStored(StoredHighscores stored)
{
    lines_ = std::move(stored.lines).value_or(DefaultHighscores());
    inOrder_ = false;
    stamp_ = stored.stamp;
}

// Another copy of the game in the same folder may have saved since this one
// read the file; its lines are taken in rather than written over.
void HighscoreTable::Add(const QString& name, int score, const StopRequest& stop)
{
    if (lines_.size() < 2)
        return;
    const QByteArray line = LineFor(name, score);
    unsaved_.append(line);
    Merge({line}, stop); // shown, if not stored, when the save fails
    if (!SaveUnsaved(stop))
        throw BusyFailure(fileName_);
}

bool HighscoreTable::SaveUnsaved(const StopRequest& stop)
{
    waitsForLock_ = false;
    const std::unique_ptr<QLockFile> lock = TryLockHighscoreFile(fileName_);
    waitsForLock_ = !lock;
    if (!lock)
        return false;
    if (const std::optional<QList<QByteArray>> stored = FileLinesIfChanged()) {
        lines_ = *stored;
        inOrder_ = false;
        if (stored->size() < 2) {
            unsaved_.clear();
            return true;
        }
        Merge(unsaved_, stop);
    }
    WriteHighscoreFile(fileName_, lines_, stop);
    stamp_ = StampOf(fileName_);
    unsaved_.clear();
    return true;
}

bool HighscoreTable::AppendUnsaved(const QList<QByteArray>& more, int lockWaitMs)
{
    const QList<QByteArray> lines = unsaved_ + more;
    if (lines.isEmpty())
        return true;
    const std::unique_ptr<QLockFile> lock = TryLockHighscoreFile(fileName_, lockWaitMs);
    if (!lock)
        return false;
    if (!AppendHighscoreLines(fileName_, lines) && lines_.size() >= 2)
        WriteHighscoreFile(fileName_, lines_ + more);
    unsaved_.clear();
    return true;
}

// The file's lines when it has changed since this copy last read or wrote
// it (nothing when it is gone: the table holds every line still).
std::optional<QList<QByteArray>> HighscoreTable::FileLinesIfChanged()
{
    if (StampOf(fileName_) == stamp_)
        return std::nullopt;
    StoredHighscores stored = ReadStoredHighscores(fileName_);
    stamp_ = stored.stamp;
    return std::move(stored.lines);
}

// A table too large for the memory left to sort it stays as it was.
void HighscoreTable::Merge(const QList<QByteArray>& lines, const StopRequest& stop)
{
    try {
        lines_ = MergedDescending(lines_, lines, inOrder_, stop);
    } catch (const std::bad_alloc&) {
        throw CreateFailure(fileName_, OutOfMemoryReason());
    }
    inOrder_ = true;
}

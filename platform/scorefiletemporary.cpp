// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorefiletemporary.h"

#include "savingname.h"
#include "systemreason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

// What a save is on every platform; its files' calls are the platform's own.

namespace {
// Holds the steps of a save that need no file descriptor: making temporary names and finding
// leftover ones, checking beforehand whether the score file may be replaced, and turning an error
// number into an outcome and a reason. Making and finding names share the infix and the random
// length, so changing either leaves older leftovers unrecognised.
constexpr char TemporaryInfix[] = ".saving-";
constexpr int RandomLength = 6;
constexpr char RandomCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsTemporarySuffix(QStringView suffix)
{
    return suffix.size() == RandomLength && std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
               return c.isDigit() || (c.unicode() < 128 && c.isLetter());
           });
}

bool StopsTheWriting(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EIO || error == EFBIG;
}
} // namespace

QByteArray TemporaryName(const QByteArray& target)
{
    QByteArray name = target + TemporaryInfix;
    // The array's size counts its terminating zero; less one, the bound is 62 and the index runs
    // from 0 to 61.
    for (int i = 0; i < RandomLength; ++i)
        name.append(RandomCharacters[QRandomGenerator::global()->bounded(int(sizeof RandomCharacters) - 1)]);
    return name;
}

std::optional<QString> UnwritableReason(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (info.isDir())
        return SystemReason(EISDIR);
    // A rename on POSIX needs write permission for the folder, not the file, so without this check
    // a save could replace a read-only file. A file that does not exist yet passes.
    if (info.exists() && !info.isWritable())
        return SystemReason(EACCES);
    return std::nullopt;
}

QString ScoreFileTemporary::Reason() const
{
    return SystemReason(error_);
}

ScoreFileTemporary::Outcome ScoreFileTemporary::Failed(int error)
{
    error_ = error;
    return StopsTheWriting(error) ? WriteStopped : Refused;
}

void RemoveStaleTemporaries(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QDir folder = info.dir();
    const QString prefix = info.fileName() + QLatin1String(TemporaryInfix);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // For "scores", "scores.saving-aB3xY9" is removed, while "scores.saving-old" stays because
        // its suffix is not six characters long.
        if (name.startsWith(prefix) && IsTemporarySuffix(QStringView(name).sliced(prefix.size())))
            QFile::remove(folder.filePath(name));
    }
}

QString ScoreFileAppender::Reason() const
{
    return error_ ? SystemReason(error_) : NotRegularFileReason();
}

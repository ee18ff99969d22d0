// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorefiletemporary.h"

#include "savingname.h"
#include "systemreason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

// What a save is on every platform; its files' calls are the platform's own.

namespace {
// Sorts a save's errors into outcomes, tells beforehand whether the file can be replaced, and
// clears leftovers. The errno is kept and becomes text only when a reason is asked for.
bool StopsTheWriting(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EIO || error == EFBIG;
}
} // namespace

std::optional<QString> UnwritableReason(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (info.isDir())
        return SystemReason(EISDIR);
    // A missing file passes: isWritable() is false for it too.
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
    // ENOSPC gives WriteStopped, for example, and EACCES gives Refused.
    return StopsTheWriting(error) ? WriteStopped : Refused;
}

void RemoveStaleTemporaries(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QDir folder = info.dir();
    // Hidden is needed for a score file whose name begins with a dot, as its temporaries' names
    // then do.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (IsTemporaryNameOf(info.fileName(), name))
            QFile::remove(folder.filePath(name));
    }
}

QString ScoreFileAppender::Reason() const
{
    return error_ ? SystemReason(error_) : NotRegularFileReason();
}

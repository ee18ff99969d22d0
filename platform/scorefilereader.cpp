// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorefilereader.h"

#include "systemreason.h"

#include <cerrno>

// Only the stamp is the platform's own; the file comes open, and is read,
// as RegularFile gives it on every platform.
ScoreFileReader::ScoreFileReader(const QString& fileName) : file_(fileName)
{
    switch (file_.Outcome()) {
    case RegularFile::Opened:
        outcome_ = Opened;
        break;
    case RegularFile::Directory:
        outcome_ = Missing;
        break;
    case RegularFile::Failed:
        outcome_ = file_.Error() == ENOENT || file_.Error() == ENOTDIR ? Missing : Refused;
        reason_ = SystemReason(file_.Error());
        break;
    case RegularFile::NotRegular:
        reason_ = NotRegularFileReason();
        break;
    }
}

qsizetype ScoreFileReader::Read(char* buffer, qsizetype size)
{
    const qsizetype got = file_.Read(buffer, size);
    if (got < 0)
        reason_ = SystemReason(file_.Error());
    return got;
}

QString OutOfMemoryReason()
{
    return SystemReason(ENOMEM);
}

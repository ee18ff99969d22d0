// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorefilereader.h"

#include "regularfile.h"
#include "systemreason.h"

#include <cerrno>
#include <unistd.h>

// The file is read through the C library's descriptor that OpenRegularFile
// gives on every platform; only the stamp is the platform's own.
ScoreFileReader::ScoreFileReader(const QString& fileName)
{
    const RegularFile opened = OpenRegularFile(fileName);
    switch (opened.outcome) {
    case RegularFile::Opened:
        outcome_ = Opened;
        fd_ = opened.fd;
        break;
    case RegularFile::Directory:
        outcome_ = Missing;
        break;
    case RegularFile::Failed:
        outcome_ = opened.error == ENOENT || opened.error == ENOTDIR ? Missing : Refused;
        reason_ = SystemReason(opened.error);
        break;
    case RegularFile::NotRegular:
        reason_ = NotRegularFileReason();
        break;
    }
}

ScoreFileReader::~ScoreFileReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

qsizetype ScoreFileReader::Read(char* buffer, qsizetype size)
{
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            reason_ = SystemReason(errno);
            return -1;
        }
    }
}

QString OutOfMemoryReason()
{
    return SystemReason(ENOMEM);
}

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorefilereader.h"

#include "regularfile.h"
#include "systemreason.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

std::optional<FileStamp> StampOf(const QString& fileName)
{
    struct stat info {};
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size,
                     info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec};
}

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

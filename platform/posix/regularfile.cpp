// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "regularfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFile::RegularFile(const QString& fileName)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error_ = errno;
        ::close(fd);
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        outcome_ = S_ISDIR(info.st_mode) ? Directory : NotRegular;
        return;
    }
    // Reads of a regular file never wait for a writer; the flag is dropped
    // only so that the descriptor behaves like any other afterwards.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    outcome_ = Opened;
    fd_ = fd;
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

qsizetype RegularFile::Read(char* buffer, qsizetype size)
{
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            error_ = errno;
            return -1;
        }
    }
}

std::FILE* RegularFile::TakeStream()
{
    std::FILE* stream = fd_ >= 0 ? ::fdopen(fd_, "rb") : nullptr;
    if (!stream) {
        error_ = fd_ >= 0 ? errno : EBADF;
        return nullptr;
    }
    fd_ = -1;
    return stream;
}

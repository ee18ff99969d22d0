// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "regularfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFile OpenRegularFile(const QString& fileName)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {RegularFile::Failed, -1, errno};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return {RegularFile::Failed, -1, error};
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return {S_ISDIR(info.st_mode) ? RegularFile::Directory : RegularFile::NotRegular, -1, 0};
    }
    // Reads of a regular file never wait for a writer; the flag is dropped
    // only so that the descriptor behaves like any other afterwards.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {RegularFile::Opened, fd, 0};
}

// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorefiletemporary.h"

#include "savingname.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray FolderOf(const QByteArray& target)
{
    return QFile::encodeName(QFileInfo(QFile::decodeName(target)).path());
}

int WriteAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        data += written;
        size -= written;
    }
    return 0;
}

// A file that has no name yet, in the folder where `target` is: its
// descriptor, or -1.
int CreateUnnamed(const QByteArray& target)
{
    return ::open(FolderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// A new file of a fresh name beside `target`, into `fd`: 0, or the reason
// there is none.
int CreateNamed(const QByteArray& target, QByteArray& name, int& fd)
{
    return WithFreshName(target, name, [&fd](const char* fresh) {
        fd = ::open(fresh, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return fd >= 0;
    });
}

// The unnamed file gets a name of its own first: a link cannot replace an
// existing file, a rename can. Through /proc, where any user may link it;
// without /proc, as only a privileged one may.
int LinkIn(int fd, const QByteArray& target, QByteArray& name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return WithFreshName(target, name, [&](const char* fresh) {
        return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, fresh, AT_SYMLINK_FOLLOW) == 0 ||
               (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, fresh, AT_EMPTY_PATH) == 0);
    });
}
} // namespace

// Both kinds are created for everyone to read and write, less what the
// umask takes away, as a new file would be; the old file's permissions win.
// A file system without unnamed files refuses them in one of several ways;
// the named file then says the real reason, if there is one.
ScoreFileTemporary::ScoreFileTemporary(const QString& fileName, Naming naming)
    : target_(QFile::encodeName(fileName))
{
    if (naming == UnnamedWherePossible)
        fd_ = CreateUnnamed(target_);
    if (fd_ < 0)
        error_ = CreateNamed(target_, name_, fd_);
    if (fd_ < 0)
        return;
    struct stat info {};
    if (::stat(target_.constData(), &info) == 0)
        ::fchmod(fd_, info.st_mode & 07777);
}

ScoreFileTemporary::~ScoreFileTemporary()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!name_.isEmpty())
        ::unlink(name_.constData());
}

bool ScoreFileTemporary::Write(const char* data, qsizetype size)
{
    error_ = WriteAll(fd_, data, size);
    return error_ == 0;
}

ScoreFileTemporary::Outcome ScoreFileTemporary::Commit()
{
    if (name_.isEmpty()) {
        if (const int error = LinkIn(fd_, target_, name_))
            return Failed(error);
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0)
        return Failed(errno ? errno : EIO);
    if (::rename(name_.constData(), target_.constData()) != 0)
        return Failed(errno);
    name_.clear();
    return Committed;
}

// Opened without waiting, as for reading: only a regular file takes lines.
ScoreFileAppender::ScoreFileAppender(const QString& fileName)
{
    fd_ = ::open(QFile::encodeName(fileName).constData(), O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        outcome_ = error_ == ENOENT ? Missing : Refused;
        return;
    }
    struct stat info {};
    const bool known = ::fstat(fd_, &info) == 0;
    if (known && S_ISREG(info.st_mode)) {
        outcome_ = Opened;
        return;
    }
    error_ = known ? 0 : errno; // 0: something other than a regular file
    ::close(fd_);
    fd_ = -1;
}

ScoreFileAppender::~ScoreFileAppender()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<char> ScoreFileAppender::LastByte()
{
    struct stat info {};
    char last = 0;
    if (::fstat(fd_, &info) != 0 || info.st_size == 0 || ::pread(fd_, &last, 1, info.st_size - 1) != 1)
        return std::nullopt;
    return last;
}

bool ScoreFileAppender::Append(const QByteArray& text)
{
    error_ = WriteAll(fd_, text.constData(), text.size());
    return error_ == 0;
}
